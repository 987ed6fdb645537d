import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

PremiumFeaturesListItem {
    id: root

    objectName: "Feature"
    titleText: title
    remainingTimeText: timeLeft
    productIcon: sign
    button: buy
    btnText: buy.label

    RowPanel { anchors.fill: parent; highlighted: root.isOwned }
    Icon { id: sign; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 56 }
    BodyText { id: title; x: 82; y: 10; width: buy.x - x - Theme.gapSmall; bold: true; shrink: true }
    CaptionText { x: title.x; y: 40; visible: !root.isOwned; key: "MINI_PROFILE.FEATURES.NOT_OWNED" }
    Row {
        x: title.x
        y: 40
        visible: root.isOwned
        spacing: 6

        Icon { size: 22; source: "icons/clock"; color: Theme.positive }
        CaptionText { id: timeLeft; color: Theme.positive }
    }
    TextButton {
        id: buy

        objectName: "Buy"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 160
        height: Theme.touchSize
        fontSize: Theme.bodySize
        tone: root.isOwned ? "brass" : "green"
    }
}
