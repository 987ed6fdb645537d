import QtQuick
import Tessel.Scene

// A small square picture.
Picture {
    property real size: 32

    implicitWidth: size
    implicitHeight: size
}
