import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

MessageItem {
    id: root

    readonly property real photoRoom: Theme.touchSize + 14

    objectName: "Bubble"
    width: parent ? parent.width : 0
    height: Math.max(paper.height, portrait.visible || report.visible ? Theme.touchSize : 0)
    nameText: sender
    photo: portrait
    chatBadge: honour
    pointerGO: tail
    reportBtn: report
    dateText: date
    messageText: words
    messageFont: Qt.font({ family: Theme.fontFamily, pixelSize: words.fontSize, weight: words.weight })

    PhotoPrefab { id: portrait; objectName: "Photo"; makesBadgeAtOnce: true; x: root.isOnRight ? root.width - width : 0; size: Theme.touchSize }
    Plate {
        id: tail

        x: paper.x - 6
        y: 18
        width: 18
        height: 18
        radius: 3
        rotation: 45
        color: root.isCustomMessage ? root.customPointer : paper.color
    }
    Plate {
        id: paper

        x: !root.isOnRight ? root.photoRoom : root.width - width - (portrait.visible ? root.photoRoom : 0)
        width: lines.width + 28
        height: lines.height + 14
        radius: 14
        color: root.isCustomMessage ? root.customBackground : root.isOnRight ? Qt.tint(Theme.ivory, Qt.alpha(Theme.turquoise, 0.35)) : Theme.ivory
        shadowSize: 3

        Column {
            id: lines

            x: 14
            y: 8

            CaptionText { id: sender; objectName: "Name"; width: Math.min(implicitWidth, 240); bold: true; color: Theme.felt }
            Row {
                spacing: 12

                BodyText { id: words; objectName: "Text"; width: Math.min(implicitWidth, 260); maxLines: 24; fontSize: 22; color: Theme.ink }
                CaptionText { id: date; objectName: "Date"; y: words.height - height; color: Theme.inkMuted }
            }
        }
        AdaptiveIconPrefab { id: honour; x: root.isOnRight ? -16 : paper.width - 14; y: -4; visible: false; size: 30 }
    }
    // Forty of these wait in each chat's pool, so the flag is a bare button: an IconButton would carry a face that a
    // flat one never shows.
    Button {
        id: report

        objectName: "Report"
        x: paper.x + paper.width + Theme.gapTiny
        y: paper.height - height
        width: Theme.touchSize
        height: Theme.touchSize
        opacity: usable ? 0.6 : 0.25
        namedByItsText: true

        Icon {
            anchors { centerIn: parent; verticalCenterOffset: report.pressed ? 3 : 0 }
            size: 26
            source: "icons/flag"
            color: Theme.tones[report.usable ? "plain" : "disabled"].text
            opacity: report.usable ? 1 : 0.6
        }
        LocalizationText { id: reportName; visible: false; key: "GLOBAL_CHAT.REPORT_TITLE" }
    }
}
