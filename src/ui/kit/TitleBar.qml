import QtQuick
import Tessel.Ui

// The walnut beam along the top of a screen.
Rectangle {
    objectName: "TitleBar"
    width: parent.width
    height: Theme.barHeight
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.surfaces.walnut.top }
        GradientStop { position: 1; color: Theme.surfaces.walnut.bottom }
    }

    Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: Theme.surfaces.walnut.edge }
    Rectangle {
        y: parent.height
        width: parent.width
        height: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shade }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
