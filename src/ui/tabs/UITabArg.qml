import QtQuick
import QtQuick.Layouts
import Tessel.Scene
import Tessel.Ui

UITabArg {
    id: root

    property alias icon: face.icon
    property alias key: face.key
    property alias text: face.text
    property alias fontSize: face.fontSize
    readonly property alias label: face.label

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text
    Accessible.checked: isOn

    TabFace { id: face; toggle: root }
}
