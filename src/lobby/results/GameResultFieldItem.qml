import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

GameResultFieldItem {
    id: cell

    property alias ink: words.color
    property alias fontSize: words.fontSize

    anchors.fill: parent
    textComp: words
    iconImg: icon

    Row {
        anchors.centerIn: parent
        opacity: cell.isReady ? 1 : 0
        spacing: Theme.gapTiny

        Picture { id: icon; width: hasSprite ? 30 : 0; height: 32 }
        BodyText { id: words; width: Math.min(implicitWidth, cell.width - icon.width - 8); height: 32; bold: true; shrink: true }
    }
    BodyText { anchors.centerIn: parent; visible: !cell.isReady; text: "–"; color: Theme.textMuted }
}
