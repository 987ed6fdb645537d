import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

StatisticItem {
    id: root

    property alias key: caption.key
    property alias icon: sign.source

    width: parent ? parent.width : 700
    height: 44
    myValueText: mine
    otherValueText: theirs
    compareUpdater: UIUpdaterByState { states: [null, ahead, behind, even] }
    lastGameItemTemplate: StatisticLastGamePrefab {}
    myLastGames: myRow
    otherLastGames: otherRow

    RowPanel { anchors.fill: parent }
    BodyText { id: mine; objectName: "Mine"; x: 12; width: parent.width * 0.3 - 12; height: parent.height; verticalAlign: Text.AlignVCenter; shrink: true; maxLines: 1 }
    Row { id: myRow; x: 12; anchors.verticalCenter: parent.verticalCenter; spacing: 4 }
    Item {
        x: parent.width * 0.3
        width: parent.width * 0.4
        height: parent.height

        Icon { id: sign; x: 4; anchors.verticalCenter: parent.verticalCenter; size: 26; color: Theme.textGold }
        CaptionText { id: caption; anchors { left: sign.right; leftMargin: 6; right: parent.right; verticalCenter: parent.verticalCenter } align: Text.AlignHCenter; shrink: true; color: Theme.textMuted }
    }
    BodyText { id: theirs; objectName: "Theirs"; x: parent.width * 0.7; width: parent.width * 0.3 - 12; height: parent.height; verticalAlign: Text.AlignVCenter; align: Text.AlignRight; shrink: true; maxLines: 1 }
    Row { id: otherRow; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } spacing: 4; layoutDirection: Qt.RightToLeft }
    Icon { id: ahead; objectName: "Ahead"; x: parent.width * 0.3 - 34; anchors.verticalCenter: parent.verticalCenter; size: 24; source: "icons/up"; color: Theme.positive; visible: false }
    Icon { id: behind; objectName: "Behind"; x: parent.width * 0.7 + 10; anchors.verticalCenter: parent.verticalCenter; size: 24; source: "icons/up"; color: Theme.positive; visible: false }
    Icon { id: even; objectName: "Even"; x: parent.width * 0.3 - 34; anchors.verticalCenter: parent.verticalCenter; size: 24; source: "icons/pairs"; color: Theme.textMuted; visible: false }
}
