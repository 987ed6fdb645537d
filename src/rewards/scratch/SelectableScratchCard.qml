import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A face-down card of the fan: the bought card's face with every spot still covered.
SelectableScratchCard {
    id: root

    width: 3 * root.slotSize + 2 * root.spacing + 72
    height: root.cardHeight

    Picture { anchors.fill: parent; source: root.cardSprite; preserveAspect: false }
    Grid {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        columns: 3
        spacing: root.spacing

        Repeater {
            model: root.spotCount
            Picture { width: root.slotSize; height: root.slotSize; source: root.surfaceSprite }
        }
    }
}
