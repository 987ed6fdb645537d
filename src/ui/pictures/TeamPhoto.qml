import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui

TeamPhoto {
    id: root

    property real size: 72
    // False lets presses through to whatever the logo lies on.
    property bool opensTeam: true

    implicitWidth: size
    implicitHeight: size
    photoImage: image
    badge: badgeIcon
    button: tapArea
    photoDestroyTime: "ON_DESTROY"
    canCacheImage: true
    uiUpdater: UIUpdaterByState { states: [blank, null, blank] }

    Icon { id: blank; anchors.centerIn: parent; size: root.width * 0.8; source: "icons/shield"; opacity: 0.35 }
    Picture { id: image; anchors.fill: parent }
    AdaptiveIconPrefab {
        id: badgeIcon
        anchors { right: parent.right; bottom: parent.bottom }
        visible: false
        size: root.width * 0.42
    }
    Button {
        id: tapArea
        anchors.fill: parent
        touchable: root.opensTeam
        clickSound: false
        Accessible.role: Accessible.Button
        Accessible.name: caption.text

        LocalizationText { id: caption; visible: false; key: "WIDGETS.OPEN_TEAM" }
    }
}
