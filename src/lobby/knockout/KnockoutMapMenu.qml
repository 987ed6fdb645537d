import QtQuick
import QtQuick.Shapes
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

KnockoutMapMenu {
    id: root

    // A way point of the road, as a share of the board.
    component WayPoint: Item { property real u; property real v; x: u * board.width; y: v * board.height }
    component Caption: CaptionText { width: parent.width; align: Text.AlignHCenter; color: Theme.textMuted }

    backButtons: [frame.backButton]
    startBtn: startLook
    buttonUpdater: UIUpdaterByState { states: [playCaption, startCaption, livesCaption] }
    rewardTxt: prize
    startBtnPlayText: playCaption.label
    infoText: info
    rulesBtn: rules
    payEntranceAnimator: feePanelAnimator
    insufficientLivePopover: lives
    feeItemTemplate: KnockOutMapFeeItemPrefab {}
    contentTransform: fees
    toggleGroupControl: feeGroup
    pathPointsParent: wayPoints
    stageTemplate: KnockoutStageItemPrefab { visible: false }
    stagesParent: board
    ghostForPath: ghost
    player: marker

    ScreenFrame {
        id: frame
        titleKey: "KNOCKOUT_MAP.TITLE"
        backdropSource: "room/backdrop_wine"
        trailing: [
            IconButton { id: rules; objectName: "Rules"; icon: "icons/book"; key: "KNOCKOUT_MAP.RULES"; tone: "turquoise" },
            MenuHeaderPrefab { chipPath: "KNOCKOUT_MAP_HEADER_CHIP_BTN"; tqmPath: "KNOCKOUT_MAP_HEADER_TESSEL_MONEY_BTN" }
        ]

        Panel {
            id: road
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: side.left; rightMargin: Theme.gap }
            variant: "felt"

            Picture { anchors.fill: parent; anchors.margins: 6; source: "effects/rays"; opacity: 0.12 }
            Item {
                id: board
                objectName: "Road"
                anchors { fill: parent; margins: 48; topMargin: 64; bottomMargin: 56 }

                Item {
                    id: wayPoints
                    WayPoint { id: p0; u: 0.0; v: 0.92 }
                    WayPoint { id: p1; u: 0.2; v: 0.98 }
                    WayPoint { id: p2; u: 0.34; v: 0.62 }
                    WayPoint { id: p3; u: 0.18; v: 0.3 }
                    WayPoint { id: p4; u: 0.38; v: 0.04 }
                    WayPoint { id: p5; u: 0.6; v: 0.3 }
                    WayPoint { id: p6; u: 0.56; v: 0.72 }
                    WayPoint { id: p7; u: 0.8; v: 0.86 }
                    WayPoint { id: p8; u: 0.92; v: 0.5 }
                    WayPoint { id: p9; u: 0.96; v: 0.08 }
                }
                Shape {
                    anchors.fill: parent

                    ShapePath {
                        strokeColor: Theme.brassDark
                        strokeWidth: 14
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin
                        startX: p0.x; startY: p0.y
                        PathCurve { x: p1.x; y: p1.y }
                        PathCurve { x: p2.x; y: p2.y }
                        PathCurve { x: p3.x; y: p3.y }
                        PathCurve { x: p4.x; y: p4.y }
                        PathCurve { x: p5.x; y: p5.y }
                        PathCurve { x: p6.x; y: p6.y }
                        PathCurve { x: p7.x; y: p7.y }
                        PathCurve { x: p8.x; y: p8.y }
                        PathCurve { x: p9.x; y: p9.y }
                    }
                    ShapePath {
                        strokeColor: Theme.brassLight
                        strokeWidth: 4
                        fillColor: "transparent"
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [2, 2.5]
                        startX: p0.x; startY: p0.y
                        PathCurve { x: p1.x; y: p1.y }
                        PathCurve { x: p2.x; y: p2.y }
                        PathCurve { x: p3.x; y: p3.y }
                        PathCurve { x: p4.x; y: p4.y }
                        PathCurve { x: p5.x; y: p5.y }
                        PathCurve { x: p6.x; y: p6.y }
                        PathCurve { x: p7.x; y: p7.y }
                        PathCurve { x: p8.x; y: p8.y }
                        PathCurve { x: p9.x; y: p9.y }
                    }
                }
                Icon { x: p0.x - 20; y: p0.y - 44; size: 40; source: "icons/flag"; color: Theme.ivory }
                Picture { x: p9.x - 70; y: p9.y - 70; width: 140; height: 140; source: "effects/glow"; opacity: 0.8 }
                Picture { x: p9.x - 44; y: p9.y - 44; width: 88; height: 88; source: "items/cup" }
                SceneNode { id: ghost; width: 0; height: 0 }
                KnockoutPlayerPrefab { id: marker; objectName: "Marker"; z: 2; visible: false }
            }
        }
        Panel {
            id: side
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 360
            variant: "walnut"

            Column {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                Caption { key: "KNOCKOUT_MAP.PRIZE" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapSmall

                    Icon { size: 44; source: "items/chip" }
                    HeadingText { id: prize; objectName: "Prize"; height: 44; fontSize: 38; color: Theme.textGold; raised: true }
                }
                Divider { id: rule; width: parent.width }
                BodyText { id: info; objectName: "Info"; width: parent.width; height: 150; wrap: true; shrink: true; align: Text.AlignHCenter; verticalAlign: Text.AlignVCenter }
            }
            Picture {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: startLook.top; bottomMargin: Theme.gapSmall }
                width: 182
                height: 140
                source: "games/knockout"
            }
            // The entrance fees rise between the prize and the start button, over the rules line and the cup, so that
            // every stage of the road stays in sight while the player chooses.
            Item {
                id: feePanel
                objectName: "Fees"
                readonly property real room: height - feeNote.y - feeNote.height - Theme.gap
                x: Theme.gap
                y: Theme.gap + rule.y + rule.height + Theme.gapSmall
                width: parent.width - 2 * Theme.gap
                height: startLook.y - Theme.gapSmall - y
                opacity: 0
                visible: opacity > 0

                Panel { anchors.fill: parent; variant: "paper" }
                CaptionText { id: feeNote; objectName: "FeeNote"; x: Theme.gap; y: 8; width: parent.width - 2 * x; height: 48; key: "KNOCKOUT_MAP.CHOOSE_FEE"; color: Theme.ink; align: Text.AlignHCenter
                    wrap: true; maxLines: 2; shrink: true }
                UIToggleGroupControl {
                    id: feeGroup
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: feeNote.y + feeNote.height + (feePanel.room - height * scale) / 2
                    width: fees.width
                    height: fees.height
                    // Many fees, or a short screen, draw them smaller rather than cut them off.
                    scale: Math.min(1, (feePanel.width - 2 * Theme.gap) / Math.max(1, fees.width), feePanel.room / Math.max(1, fees.height))
                    transformOrigin: Item.Top
                    holder: fees

                    Grid { id: fees; columns: 2; spacing: Theme.gapSmall }
                }
            }
            CustomButton {
                id: startLook
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                height: 84
                button: start

                Button {
                    id: start
                    objectName: "StartBtn"
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: playCaption.visible ? playCaption.text : startCaption.visible ? startCaption.text : livesCaption.text

                    ButtonFace {
                        tone: !startLook.looksActive ? "disabled" : startCaption.visible ? "brass" : "green"
                        pressed: start.pressed
                        usable: start.usable

                        ButtonCaption { id: playCaption; key: "PLAY"; icon: "icons/play"; fontSize: 30; color: Theme.ivory }
                        ButtonCaption { id: startCaption; key: "KNOCKOUT_MAP.START"; icon: "icons/ticket"; fontSize: 28; color: Theme.ink; visible: false }
                        ButtonCaption { id: livesCaption; key: "KNOCKOUT_MAP.NO_LIVES"; icon: "icons/heart"; fontSize: 26; color: Theme.ivory; visible: false }
                    }
                }
            }
        }
        ClipAnimator {
            id: feePanelAnimator
            defaultClip: "Close"

            Clip { name: "Open"; trigger: "Open"; seconds: 0.25; Track { target: feePanel; name: "opacity"; values: [0, 1] } Track { target: feePanel; name: "scale"; values: [0.92, 1] } }
            Clip { name: "Close"; trigger: "Close"; seconds: 0.2; Track { target: feePanel; name: "opacity"; values: [1, 0] } }
        }
    }
    KnockoutInsufficientLivePopoverPrefab { id: lives }
}
