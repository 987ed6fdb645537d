import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

BidSelection {
    id: chooser

    readonly property int columns: currentLayout ? currentLayout.rowCount[0] : 1
    readonly property int rows: currentLayout ? currentLayout.rowCount.length : 1

    objectName: "BidSelection"
    anchors.fill: parent
    visible: false
    timeGO: panel.timeHolder
    remainingTime: panel.secondsLabel
    timerAnimator: panel.ringAnimator
    okBtn: ok
    okBtnText: ok.label
    passBidItem: pass
    toggleGroup: bids
    bidItemSortArgs: [
        BidItemSortArgs { gameType: "SOLO"; rowCount: [7, 6] },
        BidItemSortArgs { gameType: "BIDDING"; rowCount: [5, 4] },
        BidItemSortArgs { gameType: "PAIRED"; rowCount: [6] },
        BidItemSortArgs { gameType: "DISCARD"; rowCount: [4, 4] },
        BidItemSortArgs { gameType: "SPADES"; rowCount: [7, 7] }
    ]

    ChoicePanel {
        id: panel
        width: Math.max(chooser.columns * 66, 340) + 2 * Theme.gap
        height: bids.height + 130
        titleKey: "CHOICE.BID_TITLE"

        UIToggleGroupControl {
            id: bids
            width: parent.width
            height: chooser.rows * 66
            addDeactiveObjectsOnAuto: true

            Repeater {
                model: 16

                BidItem {
                    id: item
                    objectName: "Bid" + bid
                    clickSound: false
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: number.text

                    ButtonFace {
                        id: face
                        tone: item.isOn ? "turquoise" : "ivory"
                        pressed: item.pressed || item.isOn
                        usable: item.usable
                        opacity: item.usable ? 1 : 0.45

                        HeadingText { id: number; anchors.centerIn: parent; text: item.bid; color: face.colors.text; raised: false; fontSize: 28 }
                    }
                }
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapSmall

            TextButton { id: pass; objectName: "Pass"; width: 162; key: "CHOICE.PASS"; tone: "coral" }
            TextButton { id: ok; objectName: "Ok"; width: 162; key: "CHOICE.BID"; tone: "green" }
        }
    }
}
