import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// One day of the loyalty strip: a pile of chips that grows day by day.
LoyaltyDayItem {
    id: root

    width: 128
    height: 176
    dayText: day
    chipValue: value
    chipImage: pile
    chipIcons: ["items/chips_1", "items/chips_2", "items/chips_3", "items/chips_4", "items/chips_5", "items/chips_6"]
    todayChipColor: Theme.textGold
    afterChipColor: Theme.text

    Plate {
        anchors { fill: parent; margins: 5 }
        radius: Theme.radius
        color: root.itemState === 0 ? Theme.walnutDark : root.isToday ? Theme.feltLight : Theme.felt
        bottomColor: root.itemState === 0 ? Theme.walnutDark : Theme.feltDark
        edgeColor: root.isToday ? Theme.brass : Theme.hairline
        edgeWidth: root.isToday ? 3 : 1
    }
    Icon { anchors.centerIn: parent; size: 150; source: "effects/rays"; color: Theme.brass; opacity: 0.35; visible: root.isToday }
    CaptionText { id: day; y: 12; width: parent.width; align: Text.AlignHCenter; bold: true; color: root.isToday ? Theme.textGold : Theme.text; shrink: true }
    Picture { id: pile; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 100; height: 90; visible: root.showsChips }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 56; size: 64; source: "icons/check"; color: Theme.positive; visible: root.itemState === 0 }
    CaptionText { id: value; y: 138; width: parent.width - 8; x: 4; align: Text.AlignHCenter; shrink: true; bold: true; visible: root.itemState === 1 }
}
