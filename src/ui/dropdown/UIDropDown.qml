import QtQuick
import Tessel.Scene
import Tessel.Ui

// While open it rises above its siblings, so its parent must not lie under, or be clipped by, what the panel should cover.
UIDropDown {
    property alias listHeight: face.listHeight
    property alias upward: face.upward

    implicitWidth: 300
    implicitHeight: Theme.touchSize
    z: face.popup.visible ? 100 : 0
    button: face.button
    dropDownText: face.label
    popupView: face.popup
    blocker: face.blocker
    contentView: face.rows
    itemTemplate: face.rowTemplate

    DropDownFace { id: face }
}
