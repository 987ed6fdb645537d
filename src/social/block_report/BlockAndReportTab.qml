import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

BlockAndReportTab {
    component Measure: RowPanel {
        property alias icon: sign.source
        property alias detailKey: detail.key
        readonly property alias title: heading
        readonly property alias detail: detail

        width: parent.width
        height: 128

        Icon { id: sign; x: 22; anchors.verticalCenter: parent.verticalCenter; size: 52; color: Theme.textGold }
        HeadingText { id: heading; x: 96; y: 18; width: parent.width - x - 190 }
        CaptionText { id: detail; x: 96; y: 54; width: heading.width; height: 64; wrap: true; shrink: true; verticalAlign: Text.AlignTop }
    }
    component Lever: SwitchToggle {
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        clickSound: false
    }

    objectName: "Blocking"
    anchors.fill: parent
    muteToggle: mute
    blockToggle: block
    parentOfReport: reporting
    muteText: muting.title
    blockText: blocking.title
    reportText: reporting.detail
    reportBtn: report

    Column {
        width: parent.width
        spacing: 12

        Measure {
            id: muting

            icon: "icons/sound_off"
            detailKey: "MINI_PROFILE.REPORT.MUTE_DETAIL"

            Lever { id: mute; objectName: "Mute"; Accessible.name: muting.title.text }
        }
        Measure {
            id: blocking

            icon: "icons/block"
            detailKey: "MINI_PROFILE.REPORT.BLOCK_DETAIL"

            Lever { id: block; objectName: "Block"; Accessible.name: blocking.title.text }
        }
        Measure {
            id: reporting

            highlighted: true
            icon: "icons/flag"
            title.key: "REPORT.TITLE"

            TextButton {
                id: report

                objectName: "Report"
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 164
                fontSize: Theme.bodySize
                key: "REPORT.SEND"
                tone: "coral"
            }
        }
    }
}
