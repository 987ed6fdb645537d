import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import QtQuick.Layouts

MainLobbyTabArg {
    id: root

    property alias key: face.key

    implicitWidth: face.label.implicitWidth + 24
    implicitHeight: Theme.touchSize
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTab
    Accessible.name: face.label.text
    Accessible.checked: isOn
    tabBtnImageState: UIImageGroup { UIImageElement { image: marker; graphic: ["", "room/emblem"] } }

    TabFace { id: face; toggle: root }
    Icon { id: marker; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } size: 20 }
}
