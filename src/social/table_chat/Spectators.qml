import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

Spectators {
    id: root

    objectName: "Spectators"
    height: 84
    spectatorsRect: strip
    spectatorScrollView: list

    Inset {
        id: strip

        anchors.fill: parent
        visible: false

        CaptionText { id: title; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 120; key: "PUBLIC_CHAT.SPECTATORS"; color: Theme.textGold; shrink: true }
        ListPane {
            id: list

            anchors { fill: parent; leftMargin: title.x + title.width + Theme.gapSmall; margins: 4 }
            horizontal: true
            rowSize: 84
            rowTemplate: SpectatorItemPrefab {}
        }
    }
}
