import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A face-down card of the fan: the bought card's face with every spot still covered.
SelectableScratchCard {
    id: root

    width: 3 * root.slotSize + 2 * root.spacing + 104
    height: root.cardHeight

    Picture { anchors.fill: parent; source: root.cardSprite; preserveAspect: false }
    Inset { objectName: "Plate"; anchors { fill: spots; margins: -Theme.gapSmall } }
    Grid {
        id: spots
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        columns: 3
        spacing: root.spacing

        Repeater {
            model: root.spotCount
            Picture { objectName: "Spot"; width: root.slotSize; height: root.slotSize; source: root.surfaceSprite }
        }
    }
}
