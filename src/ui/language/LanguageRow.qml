import QtQuick
import Tessel.Scene
import Tessel.Ui

LanguageItem {
    property alias group: choice.group

    implicitWidth: 200
    implicitHeight: choice.implicitHeight
    toggle: choice
    languageName: choice.label

    CheckToggle { id: choice; anchors.fill: parent; round: true }
}
