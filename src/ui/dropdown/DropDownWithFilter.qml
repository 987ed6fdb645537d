import QtQuick
import Tessel.Scene
import Tessel.Ui

DropDownWithFilter {
    implicitWidth: 300
    implicitHeight: Theme.touchSize
    z: face.popup.visible ? 100 : 0
    button: face.button
    dropDownText: face.label
    popupView: face.popup
    blocker: face.blocker
    contentView: face.rows
    itemTemplate: face.rowTemplate

    DropDownFace { id: face; blockerColor: Qt.rgba(0, 0, 0, 0.6) }
}
