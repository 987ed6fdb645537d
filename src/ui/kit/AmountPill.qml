import QtQuick
import Tessel.Scene
import Tessel.Ui

// A balance or a price. With `plus` it is a button, which usually leads to the store.
Button {
    id: root

    property alias icon: sign.source
    property alias text: amount.text
    property bool plus: false
    readonly property alias label: amount
    readonly property alias picture: sign

    implicitWidth: plus ? 200 : 160
    implicitHeight: Theme.touchSize
    touchable: plus
    Accessible.role: plus ? Accessible.Button : Accessible.StaticText
    Accessible.name: amount.text

    Plate {
        id: pill

        anchors { fill: parent; leftMargin: 10; topMargin: root.height / 8; bottomMargin: root.height / 8 }
        radius: height / 2
        color: Theme.dim
        edgeWidth: 2
        edgeColor: Theme.hairline
    }
    Icon { id: sign; anchors.verticalCenter: parent.verticalCenter; size: root.height * 0.86; source: "items/chip" }
    HeadingText {
        id: amount
        anchors { fill: pill; leftMargin: sign.size - 6; rightMargin: root.plus ? pill.height + 2 : 12 }
        fontSize: Theme.bodySize
        align: Text.AlignHCenter
    }
    Item {
        anchors { right: pill.right; verticalCenter: pill.verticalCenter }
        width: pill.height - 2
        height: pill.height + 2
        visible: root.plus

        ButtonFace {
            tone: "green"
            radius: width / 2
            pressed: root.pressed
            usable: root.usable

            Icon { anchors.centerIn: parent; size: 24; source: "icons/plus" }
        }
    }
}
