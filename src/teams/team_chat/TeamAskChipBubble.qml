import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Teams

// A team mate's request for chips, with a cell for each helper.
TeamAskChipMessageItem {
    id: root

    objectName: "AidRequest"
    width: parent ? parent.width : 0
    height: paper.height + 8
    visible: false
    nameText: sender
    photo: portrait
    helpAndEarnBtn: help
    chipAidCounterGO: Component {
        AidCell {
            id: cell
            objectName: "AidCell"
            width: 40
            height: 52
            aidAmountText: amount
            cellImage: chip
            stateSprites: ["items/chip_black", "items/chip"]

            Picture { id: chip; anchors.horizontalCenter: parent.horizontalCenter; width: 34; height: 34; opacity: cell.isFilled ? 1 : 0.35 }
            CaptionText { id: amount; y: 34; width: parent.width; fontSize: 16; align: Text.AlignHCenter; shrink: true; visible: false }
        }
    }
    contentTrans: cells
    askChipLocTxt: request
    helpAndLearnText: help.label

    PhotoPrefab { id: portrait; objectName: "Photo"; makesBadgeAtOnce: true; x: root.isOwn ? root.width - width : 0; size: Theme.touchSize }
    Plate {
        id: paper

        x: root.isOwn ? root.width - width - Theme.touchSize - 14 : Theme.touchSize + 14
        width: Math.max(cells.width, 300) + 28
        height: column.height + 20
        radius: Theme.radiusSmall
        color: Theme.plum
        edgeColor: Theme.brass
        edgeWidth: 2

        Column {
            id: column

            x: 14
            y: 10
            spacing: 6

            CaptionText { id: sender; color: Theme.textGold; bold: true }
            BodyText { id: request; width: paper.width - 28; key: "TEAM.CHAT.ASK_CHIPS_LINE"; wrap: true }
            Row { id: cells; spacing: 2; height: 36 }
            TextButton { id: help; objectName: "Help"; width: paper.width - 28; height: 48; key: "TEAM.CHAT.HELP_EARN"; tone: "green"; fontSize: Theme.bodySize }
        }
    }
}
