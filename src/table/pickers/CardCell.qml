import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

// The outline that waits for a picked card.
GamePlacement {
    Inset {
        anchors.fill: parent
        edgeColor: Theme.hairline
        edgeWidth: 2
        radius: 6

        Icon { anchors.centerIn: parent; source: "icons/plus"; size: 26; opacity: 0.35 }
    }
}
