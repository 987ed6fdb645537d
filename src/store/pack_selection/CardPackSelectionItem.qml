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
    Icon { id: tick; objectName: "Selected"; x: 112; y: 50; source: "icons/check"; color: Theme.positive }
    Item {
        x: 150
        width: action.x - x - Theme.gapSmall
        height: 132

        BodyText { id: timeLeft; objectName: "TimeLeft"; anchors.fill: parent; shrink: true; color: Theme.positive }
    }
    Item {
        id: action
        x: root.width - width - Theme.gap
        y: 36
        width: 160
        height: 60

        ButtonFace { id: choose; pressed: root.pressed; usable: root.usable; ButtonCaption { id: chooseCaption; key: "PACKS.SELECT"; color: choose.colors.text } }
        ButtonFace { id: buy; tone: "green"; pressed: root.pressed; usable: root.usable; ButtonCaption { id: buyCaption; key: "PACKS.BUY"; icon: "items/money"; color: buy.colors.text } }
        HeadingText { id: chosen; anchors.fill: parent; key: "PACKS.SELECTED"; align: Text.AlignHCenter; color: Theme.textGold }
    }
}
