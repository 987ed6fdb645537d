import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Rewards

LoyaltyBonusMenu {
    id: root

    objectName: "LoyaltyBonus"
    isPopup: true
    coverPanel: frame.panel
    content: days
    dayTemplate: LoyaltyDayItemPrefab {}
    rewardedBtn: video
    rewardedVideoBtn: video
    delayedButton: DelayedButton { buttons: [collect, frame.closeButton] }
    highlightStack: tour
    collectBtn: collect
    closeBtn: frame.closeButton
    helloText: hello
    dayInRowText: streak
    levelMultiplierText: levelLine
    friendMultiplierText: friendLine
    dailyBonusValueText: dailyValue
    levelBonusValueText: levelValue
    friendValueText: friendValue
    collectTotalValueText: total

    SequenceHighlightStack {
        id: tour
        SequenceHighlight { SortDataOfObjects { objects: [strip] } }
        SequenceHighlight { SortDataOfObjects { objects: [breakdown] } }
        // The tour teaches collecting before the video's bigger bonus.
        SequenceHighlight { SortDataOfObjects { objects: [collect]; isClickable: true } }
        SequenceHighlight { SortDataOfObjects { objects: [video]; isClickable: true } }
    }
    PopupFrame {
        id: frame

        titleKey: "LOYALTY_BONUS.TITLE"
        panelWidth: 900
        // As tall as the greeting, the days, the sums and the buttons, with no bare band between them.
        panelHeight: 530

        Column {
            width: parent.width
            spacing: Theme.gapSmall

            Row {
                width: parent.width
                spacing: Theme.gap
                HeadingText { id: hello; objectName: "Greeting"; width: parent.width * 0.6; key: "LOYALTY_BONUS.HELLO"; color: Theme.textGold }
                BodyText { id: streak; objectName: "Streak"; width: parent.width * 0.4 - Theme.gap; key: "LOYALTY_BONUS.DAY_IN_ROW"; align: Text.AlignRight; shrink: true }
            }
            Inset {
                id: strip
                width: parent.width
                height: 188

                ScrollPane {
                    anchors { fill: parent; margins: 6 }
                    horizontal: true
                    Row { id: days; height: 176 }
                }
            }
            Item {
                id: breakdown
                objectName: "Breakdown"
                width: parent.width
                height: 96

                Column {
                    width: parent.width * 0.62
                    spacing: 2
                    Row { spacing: 0; BodyText { key: "LOYALTY_BONUS.DAILY" } BodyText { id: dailyValue; color: Theme.textGold; bold: true } }
                    Row { spacing: 0; BodyText { id: levelLine; key: "LOYALTY_BONUS.LEVEL" } BodyText { id: levelValue; color: Theme.textGold; bold: true } }
                    Row { spacing: 0; BodyText { id: friendLine; key: "LOYALTY_BONUS.FRIENDS" } BodyText { id: friendValue; color: Theme.textGold; bold: true } }
                }
                Column {
                    objectName: "TodaysTotal"
                    anchors.right: parent.right
                    width: parent.width * 0.36
                    spacing: 2
                    CaptionText { width: parent.width; key: "LOYALTY_BONUS.TOTAL"; align: Text.AlignHCenter; color: Theme.textMuted }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gapSmall
                        Icon { size: 44; source: "items/chip" }
                        TitleText { id: total; objectName: "Total"; color: Theme.textGold }
                    }
                }
            }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            TextButton { id: collect; objectName: "Collect"; width: 260; height: 64; key: "LOYALTY_BONUS.COLLECT"; tone: "green" }
            BaseRewardedVideoBtnPrefab { id: video; width: 300; height: 64; adPlace: "loyalty_bonus_rewarded_video" }
        }
    }
}
