import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import QtQuick.Layouts

RoomSelectionTabArg {
    id: root

    property alias key: face.key
    property string icon

    implicitWidth: 200
    implicitHeight: 60
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTab
    Accessible.name: face.label.text
    Accessible.checked: isOn
    btnState: UIImageGroup { UIImageElement { image: sign; graphic: [root.icon, root.icon] } }
    tabColorState: UIColorGroup { colors: [Theme.textMuted, Theme.ink]; graphics: [sign] }
    indicator: marker

    TabFace { id: face; toggle: root; fontSize: Theme.headingSize }
    Icon { id: sign; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 30 }
    Icon { id: marker; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } size: 22; source: "room/emblem" }
}
