import QtQuick
import Tessel.Scene
import Tessel.Ui

// A quiet, underlined link in the login screen's footer.
Button {
    id: link

    property alias key: words.key

    implicitWidth: words.width + 2 * Theme.gap
    implicitHeight: Theme.touchSize
    Accessible.role: Accessible.Link
    Accessible.name: words.text

    CaptionText { id: words; anchors.centerIn: parent; color: link.pressed ? Theme.textGold : Theme.text; raised: true }
    Rectangle { anchors { top: words.bottom; left: words.left; right: words.right } height: 1; color: Theme.hairline }
}
