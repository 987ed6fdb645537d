import QtQuick
import Tessel.Scene
import Tessel.Ui

// A setting's icon, name and switch.
SwitchToggle {
    id: root

    property string icon
    property string offIcon: icon
    readonly property UIImageGroup images: UIImageGroup { UIImageElement { image: sign; graphic: [root.offIcon, root.icon] } }
    readonly property UIColorGroup colors: UIColorGroup { colors: [Theme.textMuted, Theme.textGold]; graphics: [sign] }

    anchors { fill: parent; leftMargin: icon === "" ? 0 : 40 }

    Icon { id: sign; x: -40; anchors.verticalCenter: parent.verticalCenter; size: 30 }
}
