import QtQuick
import QtQuick.Layouts
import Tessel.Scene
import Tessel.Ui

// A row, or with `vertical` a column, of tab buttons that share its width.
UITabManager {
    id: root

    default property alias buttons: strip.data
    property bool vertical: false
    property real spacing: Theme.gapSmall

    implicitWidth: strip.implicitWidth
    implicitHeight: strip.implicitHeight

    GridLayout {
        id: strip
        width: root.width
        flow: root.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rowSpacing: root.spacing
        columnSpacing: root.spacing
    }
}
