import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

AvatarListItem {
    id: root

    readonly property bool isWorn: buttonState === "IN_USE"
    readonly property bool isForRent: buttonState === "BUY"

    objectName: "Avatar"
    clickSound: false
    photo: portrait
    timerText: rentLeft
    timerFrame: clock
    Accessible.role: Accessible.Button
    Accessible.name: action.text

    RowPanel { anchors.fill: parent; highlighted: root.isWorn; pressed: root.pressed }
    PhotoPrefab { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 104; opensProfile: false }
    Plate {
        id: clock

        anchors { horizontalCenter: parent.horizontalCenter; bottom: portrait.bottom }
        width: 100
        height: 26
        radius: 13
        color: Theme.dim

        CaptionText { id: rentLeft; objectName: "RentLeft"; anchors.fill: parent; align: Text.AlignHCenter; color: Theme.textGold; shrink: true }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        spacing: Theme.gapTiny

        Icon { size: 24; visible: root.isWorn || root.isForRent; source: root.isWorn ? "icons/check" : "items/money" }
        CaptionText {
            id: action

            height: 24
            key: "MINI_PROFILE.AVATAR." + root.buttonState
            color: root.isWorn ? Theme.positive : root.isForRent ? Theme.textGold : Theme.text
        }
    }
}
