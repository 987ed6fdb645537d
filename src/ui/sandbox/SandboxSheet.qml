import QtQuick
import Tessel.Scene
import Tessel.Ui

// Paper instead of felt, and plainly marked: it stands in for a sheet that is not the game's own.
SandboxSheet {
    objectName: "SandboxSheet"
    anchors.fill: parent
    z: 1
    titleText: frame.titleLabel
    closeButton: frame.closeButton
    messageText: message
    image: picture
    choiceRow: buttons
    choiceTemplate: TextButton { height: 64 }

    PopupFrame {
        id: frame

        variant: "paper"
        panelWidth: Math.max(620, buttons.width + 2 * Theme.gapLarge)
        panelHeight: 390

        Plate {
            id: notice

            width: parent.width
            height: 36
            radius: Theme.radiusSmall
            color: Theme.amber

            CaptionText { anchors.fill: parent; key: "SANDBOX.NOTICE"; color: Theme.ink; bold: true; shrink: true; align: Text.AlignHCenter }
        }

        Item {
            anchors { left: parent.left; right: parent.right; top: notice.bottom; bottom: buttons.top; margins: Theme.gap }

            Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 112; height: 112; cornerRadius: Theme.radius }

            BodyText {
                id: message

                objectName: "Message"
                anchors { fill: parent; leftMargin: picture.width + Theme.gapLarge }
                color: Theme.ink
                wrap: true
                shrink: true
            }
        }

        Row {
            id: buttons

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap
        }
    }
}
