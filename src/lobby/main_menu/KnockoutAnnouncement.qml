import QtQuick
import Tessel.Scene
import Tessel.Ui

// Tells of a new tournament, until it is tapped away.
Dimmer {
    id: root

    visible: false
    Accessible.role: Accessible.Button
    Accessible.name: title.label.text

    Rectangle { anchors.fill: parent; color: Theme.shade }
    Picture {
        anchors.centerIn: cup
        width: 520
        height: 520
        source: "effects/rays"
        opacity: 0.6

        NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
    }
    Picture {
        id: cup
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        width: 390
        height: 300
        source: "games/knockout"

        NumberAnimation on scale { running: root.visible; from: 0.4; to: 1; duration: 420; easing.type: Easing.OutBack }
    }
    Column {
        anchors { top: cup.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gapSmall

        RibbonTitle { id: title; width: 620; key: "LOBBY.KNOCKOUT.ANNOUNCEMENT" }
        HeadingText { width: 620; key: "LOBBY.KNOCKOUT.ANNOUNCEMENT_NOTE"; align: Text.AlignHCenter }
        CaptionText { width: 620; height: 48; key: "LOBBY.TAP_TO_CONTINUE"; align: Text.AlignHCenter }
    }
}
