import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

RoomSelection {
    id: root

    backButtons: [frame.backButton]
    titleLocText: frame.titleLabel
    gameLogo: logo
    tabManager: tabs
    gameRulesBtn: rules
    insufficientPopover: shortage
    buddiesToggle: buddies
    buddyTogglesGO: [buddiesPanel]
    selectionPages: [publicPage, privatePage]
    turboTutorialStack: publicPage.tourStack
    logeTutorialStack: privatePage.tourStack

    ScreenFrame {
        id: frame
        trailing: [MenuHeaderPrefab { chipPath: "ROOM_SELECTION_PUBLIC_GAME"; tqmPath: "ROOM_SELECTION_PRIVATE_GAME" }]

        Item {
            anchors.centerIn: parent
            width: Math.min(parent.width, 1140)
            height: Math.min(parent.height, 560)

            Panel {
                id: poster
                width: Math.round(parent.width * 0.25)
                height: parent.height
                variant: "walnut"

                Picture { anchors.centerIn: stand; width: poster.width - 8; height: width; source: "effects/rays"; opacity: 0.35 }
                Item {
                    id: stand
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: extras.top; margins: 12 }

                    RoomSelectionAnimHelper {
                        width: stand.width
                        height: stand.height
                        startY: 40

                        Picture { id: logo; anchors.fill: parent }
                    }
                }
                Column {
                    id: extras
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                    spacing: 12

                    Inset {
                        id: buddiesPanel
                        objectName: "BuddiesPanel"
                        width: parent.width
                        height: 124

                        BodyText { id: withBuddies; x: 8; y: 6; width: parent.width - 16; height: 58; key: "ROOM_SELECTION.WITH_BUDDIES"; wrap: true; align: Text.AlignHCenter }
                        SwitchToggle { id: buddies; objectName: "BuddiesToggle"; y: 62; anchors.horizontalCenter: parent.horizontalCenter; Accessible.name: withBuddies.text }
                    }
                    TextButton { id: rules; objectName: "HowToPlay"; width: parent.width; key: "ROOM_SELECTION.HOW_TO_PLAY"; icon: "icons/book"; fontSize: 20; tone: "turquoise" }
                }
            }
            Panel {
                anchors { left: poster.right; right: parent.right; leftMargin: 14 }
                height: parent.height

                UITabManagerPrefab {
                    id: tabs
                    x: Theme.gap
                    y: 12
                    width: parent.width - 2 * x

                    RoomSelectionTab { objectName: "PublicTab"; key: "ROOM_SELECTION.PUBLIC"; icon: "icons/bolt"; tabItem: publicPage }
                    RoomSelectionTab { objectName: "PrivateTab"; key: "ROOM_SELECTION.PRIVATE"; icon: "icons/key"; tabItem: privatePage }
                }
                Item {
                    anchors { fill: parent; margins: Theme.gap; topMargin: 90 }

                    PublicRoomSelectionPagePrefab { id: publicPage; anchors.fill: parent; visible: false; insufficientPopover: shortage }
                    PrivateRoomSelectionPagePrefab { id: privatePage; anchors.fill: parent; visible: false; insufficientPopover: shortage }
                }
            }
        }
    }
    InsufficientPopoverPrefab { id: shortage }
}
