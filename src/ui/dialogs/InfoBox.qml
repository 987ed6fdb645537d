import QtQuick
import Tessel.Scene
import Tessel.Ui

InfoBox {
    id: box

    // In the order of BTN_COLORS.
    readonly property var tones: ["green", "coral", "plain", "turquoise"]

    isPopup: true
    coverPanel: frame.panel
    titleText: frame.titleLabel
    closeButton: frame.closeButton
    messageText: message
    image: picture
    scrollRect: scroll
    okBtn: ok
    okBtnText: ok.label
    cancelBtn: cancel
    cancelBtnText: cancel.label

    PopupFrame {
        id: frame

        panelWidth: box.isSmall ? 540 : 680
        panelHeight: Math.min(Math.max(words.height + 220, box.isSmall ? 290 : 340), 580)

        ScrollPane {
            id: scroll
            anchors { fill: parent; bottomMargin: 92 }

            Item {
                width: scroll.width
                height: Math.max(words.height, scroll.height)

                Column {
                    id: words
                    y: picture.visible ? 0 : (parent.height - height) / 2
                    width: parent.width
                    spacing: Theme.gap

                    Picture { id: picture; width: parent.width; height: 140 }
                    BodyText {
                        id: message
                        objectName: "Message"
                        width: parent.width
                        wrap: true
                        balanced: true
                        fontSize: Theme.headingSize
                        align: box.messageAlignment
                    }
                }
            }
        }
        // The buttons' places are fixed, so their row is scaled to give the labels room.
        Item {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
            scale: 1.3

            TextButton { id: ok; objectName: "Ok"; width: 154; height: 52; fontSize: 19; tone: box.tones[box.okBtnColor] }
            TextButton { id: cancel; objectName: "Cancel"; width: 154; height: 52; fontSize: 19; tone: box.tones[box.cancelBtnColor] }
        }
    }
}
