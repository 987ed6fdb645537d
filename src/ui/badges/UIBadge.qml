import QtQuick
import Tessel.Scene
import Tessel.Ui

UIBadge {
    // False makes it a plain dot.
    property bool counted: true

    implicitWidth: dot.width
    implicitHeight: dot.height
    visible: false
    notificationText: counted ? dot.label : null

    BadgeDot { id: dot }
}
