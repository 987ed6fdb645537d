import QtQuick
import Tessel.Scene
import Tessel.Ui

// A card that presents a feature at the start of its tour. The tour shows and hides it.
Panel {
    id: card

    property string art
    property string titleKey
    property string bodyKey

    anchors.centerIn: parent
    width: 560
    height: 300
    visible: false
    variant: "walnut"

    Picture { id: picture; anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter } width: 208; height: 160; source: card.art }
    Column {
        anchors { left: picture.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall

        HeadingText { width: parent.width; key: card.titleKey; color: Theme.textGold }
        BodyText { width: parent.width; key: card.bodyKey; wrap: true }
        CaptionText { width: parent.width; key: "LOBBY.TAP_TO_CONTINUE"; color: Theme.textMuted }
    }
}
