import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// The tours find "SelectTable" and "CreateRoom" as grandchildren of the card.
MainMenuGamePlayBtn {
    id: root

    property alias art: poster.art
    property alias variant: poster.variant
    readonly property alias playButton: play

    anchors.fill: parent
    quickPlayButtons: [play, posterArea]
    selectRoomButton: selectTable
    createRoomButton: createRoom
    playNowBtnAnmtr: ClipAnimator {
        parent: root
        Clip { name: "stop"; Track { target: play; name: "scale"; values: [1] } }
        // The pulse waits with the lobby, at the rate of its other loops.
        Clip {
            name: "start"; seconds: 1; loop: true; framesPerSecond: 30
            Track { target: play; name: "scale"; values: [1, 1.06, 1] }
        }
    }
    playAnimator: ClipAnimator {
        parent: root
        Clip { name: "stop"; Track { target: poster.illustration; name: "rotation"; values: [0] } }
        Clip { name: "start"; seconds: 1.2; Track { target: poster.illustration; name: "rotation"; values: [0, -4, 4, -2, 0] } }
    }

    PosterLook { id: poster; key: root.nameKey; pressed: posterArea.pressed }
    Button { id: posterArea; anchors { fill: parent; bottomMargin: poster.footHeight } Accessible.ignored: true }
    TextButton {
        id: play
        objectName: "QuickPlay"
        anchors { left: choices.left; right: choices.right; bottom: choices.top; bottomMargin: 6 }
        key: "LOBBY.PLAY_NOW"
        icon: "icons/play"
        tone: "green"
    }
    Row {
        id: choices
        anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
        spacing: 6

        TableButton { id: selectTable; objectName: "SelectTable"; key: "LOBBY.SELECT_TABLE"; icon: "icons/table" }
        TableButton { id: createRoom; objectName: "CreateRoom"; key: "LOBBY.CREATE_TABLE"; icon: "icons/key" }
    }

    component TableButton: Button {
        id: button

        property alias key: caption.key
        property alias icon: sign.source

        width: 97
        height: Theme.touchSize + 2
        Accessible.role: Accessible.Button
        Accessible.name: caption.text

        ButtonFace {
            tone: "walnut"
            radius: 12
            pressed: button.pressed

            Icon { id: sign; y: 4; anchors.horizontalCenter: parent.horizontalCenter; size: 22; color: Theme.textGold }
            CaptionText { id: caption; x: 3; y: 26; width: parent.width - 6; color: Theme.text; align: Text.AlignHCenter; shrink: true }
        }
    }
}
