import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui

// The default portrait stays beneath the photo, as the look of one that is loading or has failed.
Photo {
    id: root

    property real size: 72
    property alias round: frame.round
    property alias ringColor: frame.ringColor
    property alias placeholder: frame.source
    // False lets presses through to whatever the photo lies on.
    property bool opensProfile: true

    implicitWidth: size
    implicitHeight: size
    photoImage: image
    button: tapArea
    photoDestroyTime: "ON_DESTROY"
    canCacheImage: true

    AvatarFrame { id: frame; anchors.fill: parent }
    Picture {
        id: image
        anchors { fill: parent; margins: frame.ringWidth }
        crop: true
        cornerRadius: frame.picture.cornerRadius
    }
    Button {
        id: tapArea
        anchors.fill: parent
        touchable: root.opensProfile && root.hasOwner
        clickSound: false
        namedByItsText: true

        LocalizationText { id: caption; visible: false; key: "WIDGETS.OPEN_PROFILE" }
    }
}
