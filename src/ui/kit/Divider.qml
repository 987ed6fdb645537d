import QtQuick
import Tessel.Ui

// A thin brass rule; give it a width, or a height and `width: 2`.
Rectangle {
    implicitWidth: 2
    implicitHeight: 2
    color: Theme.hairline
}
