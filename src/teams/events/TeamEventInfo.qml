import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

// How a team event works, with the cup that it counts and, for the chests, the ladder's chests.
BaseOfPopover {
    id: root

    property alias titleKey: frame.titleKey
    property alias messageKey: message.key
    property bool showsChests: false

    anchors.fill: parent
    visible: false
    closeButtons: [frame.closeButton, frame.dimmer, ok]

    PopupFrame {
        id: frame

        panelWidth: 680
        panelHeight: 460

        TeamEventInfoScreen {
            anchors.fill: parent
            adaptiveIcons: [cup]
            chestIcons: [chest1, chest2, chest3, chest4]
            itemIncludedTexts: [message]

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                AdaptiveIconPrefab { id: cup; size: 84 }
                Picture { id: chest1; visible: root.showsChests; width: 93; height: 84 }
                Picture { id: chest2; visible: root.showsChests; width: 93; height: 84 }
                Picture { id: chest3; visible: root.showsChests; width: 93; height: 84 }
                Picture { id: chest4; visible: root.showsChests; width: 93; height: 84 }
            }
            BodyText { id: message; y: 100; width: parent.width; height: parent.height - 100 - Theme.touchSize - Theme.gapSmall; wrap: true; shrink: true; align: Text.AlignHCenter }
            TextButton { id: ok; objectName: "Ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 200; key: "TEAM.OK" }
        }
    }
}
