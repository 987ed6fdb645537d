import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// A door to the teams, which shows the level that it still waits for.
DockButton {
    id: root

    readonly property alias barrier: levelBarrier

    coversNote: lock.visible

    LevelBarrierItem { id: levelBarrier; localizationKey: "LOCKED_FEATURE.LEVEL"; lockedText: level; lockedItems: [lock] }
    Plate {
        id: lock
        anchors { fill: parent; leftMargin: 2; rightMargin: 2; bottomMargin: 25 }
        visible: false
        radius: Theme.radiusSmall
        color: Theme.dim

        Icon { y: 2; anchors.horizontalCenter: parent.horizontalCenter; size: 36; source: "items/lock" }
        CaptionText { id: level; y: 36; width: parent.width; align: Text.AlignHCenter; fontSize: 16; color: Theme.textGold; shrink: true }
    }
}
