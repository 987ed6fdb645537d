import QtQuick
import Tessel.Scene
import Tessel.Ui

// A titled panel over a dimmer, which rises into place when shown. Children go inside the panel, below the title.
SceneNode {
    id: root

    default property alias content: contentArea.data
    property real panelWidth: 600
    property real panelHeight: 400
    property real padding: Theme.gapLarge
    property alias titleKey: titleText.key
    property alias variant: sheet.variant
    property alias closable: closeIcon.visible
    readonly property alias titleLabel: titleText
    readonly property alias closeButton: closeIcon
    readonly property alias dimmer: veil
    readonly property alias panel: sheet
    readonly property alias body: contentArea

    anchors.fill: parent

    Dimmer { id: veil }
    Panel {
        id: sheet

        objectName: "PopupPanel"
        anchors.centerIn: parent
        width: Math.min(root.panelWidth, root.width - 2 * Theme.gap)
        height: Math.min(root.panelHeight, root.height - 2 * Theme.gap)
        radius: 22
        touchable: true

        // It rises into place rather than growing: unscaled, its plates show as drawn in every frame of the way, copied
        // rather than filtered, so the first frame over the screen beneath costs no more than the popup at rest.
        NumberAnimation on anchors.verticalCenterOffset {
            running: root.visible; from: 18; to: 0; duration: 180; easing.type: Easing.OutBack
        }

        Panel {
            id: header

            objectName: "PopupHeader"
            x: 7
            y: 7
            width: parent.width - 2 * x
            height: 64
            variant: "walnut"
            shadowed: false

            // The emblems mark the popup as the hall's own: a notice in the header rests beside them.
            Icon { objectName: "Emblem"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; source: "room/emblem"; size: 36 }
            Icon {
                objectName: "Emblem"
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                visible: !closeIcon.visible
                source: "room/emblem"
                size: 36
            }
            TitleText { id: titleText; anchors { fill: parent; leftMargin: 68; rightMargin: 68 } }
        }
        Item {
            id: contentArea
            anchors { fill: parent; margins: root.padding; topMargin: header.y + header.height + Math.min(root.padding, Theme.gap) }
        }
        IconButton {
            id: closeIcon
            objectName: "Close"
            anchors { right: header.right; rightMargin: 4; verticalCenter: header.verticalCenter }
            icon: "icons/close"
            key: "CLOSE"
            tone: "coral"
        }
    }
}
