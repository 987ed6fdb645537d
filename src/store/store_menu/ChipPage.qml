import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

StoreChipTab {
    id: root
    readonly property real cardWidth: (width - 3 * cards.spacing) / 4
    // Two rows of cards stay whole under the banner too; more products than that scroll.
    readonly property real cardHeight: Math.max(184, Math.min(228, (pane.height - cards.spacing) / 2))
    uiUpdater: UIUpdaterByState { states: [nothing, pane] }
    itemTemplate: CurrencyCard { width: root.cardWidth; height: root.cardHeight }
    rewardedVideoItem: video
    parentOfChipProducts: cards
    infoText: notice
    infoParent: banner

    EmptyNote { id: nothing; anchors.centerIn: parent; visible: false; key: "STORE.NO_ITEM" }
    Panel {
        id: banner
        objectName: "InfoBanner"
        width: root.width
        height: 48
        visible: false
        variant: "coral"
        shadowed: false

        BodyText { id: notice; objectName: "Banner"; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } shrink: true; align: Text.AlignHCenter }
    }
    // The cards start right under the banner and keep their bottom edge.
    ScrollPane {
        id: pane
        objectName: "ChipCards"
        anchors { fill: parent; topMargin: banner.visible ? banner.height : 0 }

        Grid {
            id: cards
            columns: 4
            spacing: Theme.gapSmall

            StoreRewardedVideoItemPrefab { id: video; width: root.cardWidth; height: root.cardHeight; visible: false }
        }
    }
}
