import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

VideoSeries {
    id: root
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    timeLeftTxt: timeLeft
    smallPrizeParent: prizes
    scrollRect: pane
    smallPrizeGO: VideoSeriesPrizePrefab { width: root.gridLayout.cellSize.width; height: root.gridLayout.cellSize.height }
    bigPrize: grand
    gridLayout: few
    smallPrizeAlignments: [
        SmallPrizeAttribute { id: few; maxStepCount: 4; cellSize: Qt.size(148, 210) },
        SmallPrizeAttribute { minStepCount: 5; maxStepCount: 8; cellSize: Qt.size(148, 142); rowCount: 2 },
        SmallPrizeAttribute { minStepCount: 9; maxStepCount: 10; cellSize: Qt.size(118, 142); spacingX: 6; rowCount: 2 },
        SmallPrizeAttribute { minStepCount: 11; maxStepCount: 50; cellSize: Qt.size(110, 142); spacingX: 6; rowCount: 2; pivotX: 0 }
    ]

    PopupFrame {
        id: frame
        titleKey: "VIDEO_SERIES.TITLE"
        panelWidth: 890
        panelHeight: 540

        BodyText { width: pane.width; height: 32; key: "VIDEO_SERIES.HINT"; align: Text.AlignHCenter }
        ScrollPane {
            id: pane
            y: 42
            width: parent.width - grand.width - Theme.gap
            height: 292
            horizontal: true

            Grid {
                id: prizes
                x: Math.max(0, pane.width - width) * root.gridLayout.pivotX
                y: (pane.height - height) / 2
                rows: root.gridLayout.rowCount
                flow: root.gridLayout.pivotX === 0 ? Grid.TopToBottom : Grid.LeftToRight
                columnSpacing: root.gridLayout.spacingX
                rowSpacing: Theme.gapSmall
            }
        }
        HeadingText { x: grand.x; width: grand.width; height: 32; visible: grand.visible; key: "VIDEO_SERIES.BIG_PRIZE"; align: Text.AlignHCenter; color: Theme.textGold }
        VideoSeriesPrizePrefab { id: grand; x: parent.width - width; y: pane.y; width: 206; height: pane.height; variant: "plum"; art: "items/chest_royal"; icon: null }

        Icon { anchors.verticalCenter: watch.verticalCenter; visible: timeLeft.visible; source: root.isLocked ? "icons/lock" : "icons/clock"; color: Theme.textGold }
        BodyText { id: timeLeft; x: 40; anchors.verticalCenter: watch.verticalCenter; key: "VIDEO_SERIES.TIME_LEFT" }
        RewardedVideoBtnPrefab { id: watch; anchors { right: parent.right; bottom: parent.bottom } adPlace: "video_series_rewarded_video"; opacity: root.isLocked ? 0.4 : 1 }
    }
}
