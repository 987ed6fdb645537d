import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

CardPackSelectionItem {
    id: root
    height: 140
    btnStateUpdater: UIUpdaterByState { states: [choose, chosen, buy] }
    selectedIcon: tick
    gifImage: art
    remainingTimeText: timeLeft
    defaultHighlightPaths: ({ BATAK: "packs/classic/CardBack", PISTI: "packs/classic/CardBack", OKEY: "packs/ivory_tiles/0" })
    Accessible.role: Accessible.Button
    Accessible.name: chosen.visible ? chosen.text : buy.visible ? buyCaption.text : chooseCaption.text

    RowPanel { anchors { fill: parent; bottomMargin: Theme.gapSmall } highlighted: tick.visible; pressed: root.pressed }
    GifImagePrefab { id: art; x: Theme.gap; y: 8; width: 84; height: 116 }
    Icon { id: tick; objectName: "Selected"; x: root.width - size - Theme.gap; y: Theme.gap; source: "icons/check"; color: Theme.positive }
    Item {
        x: action.x
        y: 12
        width: action.width
        height: 40

        BodyText { id: timeLeft; objectName: "TimeLeft"; anchors.fill: parent; shrink: true; align: Text.AlignHCenter; color: Theme.positive }
    }
    Item {
        id: action
        x: 124
        y: 58
        width: root.width - x - Theme.gap
        height: 60

        ButtonFace { id: choose; pressed: root.pressed; usable: root.usable; ButtonCaption { id: chooseCaption; key: "PACKS.SELECT"; color: choose.colors.text } }
        ButtonFace { id: buy; tone: "green"; pressed: root.pressed; usable: root.usable; ButtonCaption { id: buyCaption; key: "PACKS.BUY"; icon: "items/money"; color: buy.colors.text } }
        HeadingText { id: chosen; anchors.fill: parent; key: "PACKS.SELECTED"; align: Text.AlignHCenter; color: Theme.textGold }
    }
}
