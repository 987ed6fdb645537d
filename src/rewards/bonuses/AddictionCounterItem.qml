import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// One step of the ladder of the timed bonus.
AddictionCounterItem {
    id: root

    width: 84
    height: 36
    nextCollectInfoText: next
    afterNextCollectInfoText: later

    Plate { anchors.fill: parent; radius: Theme.radiusSmall; color: root.stepState === 1 ? Theme.brass : Theme.walnutDark; edgeColor: Theme.hairline; edgeWidth: 1 }
    Icon { anchors.centerIn: parent; size: 26; source: "icons/check"; color: Theme.positive; visible: root.stepState === 0 }
    CaptionText { id: next; anchors.centerIn: parent; width: parent.width - 6; align: Text.AlignHCenter; shrink: true; color: Theme.ink; bold: true; visible: root.stepState === 1 }
    CaptionText { id: later; anchors.centerIn: parent; width: parent.width - 6; align: Text.AlignHCenter; shrink: true; color: Theme.textMuted; visible: root.stepState === 2 }
}
