import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// The room and the cloth. The seats, the family's layout (layouts/) and the panels are added on first use.
GameHUD {
    id: hud

    readonly property alias host: control
    readonly property bool isOkey: family === "OKEY"

    menu: "GameTable"
    visible: false

    Backdrop { source: "room/backdrop_walnut" }

    ThemedPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: hud.isOkey ? 6 : 30
        width: Math.min(hud.width + (hud.isOkey ? 130 : 50), 1400)
        height: hud.height - y + 34
        preserveAspect: false
        objectType: "GameTable"
        source: hud.roomType === "KNOCKOUT" ? "room/table_wine" : hud.roomType === "PRIVATE" || hud.isOkey ? "room/table_blue" : "room/table"
    }

    Plate { width: hud.width; height: 110; visible: !hud.isOkey; color: Theme.shade; bottomColor: Qt.alpha(Theme.shade, 0) }

    GamePlayControl {
        id: control

        anchors.fill: parent
        scoreController: scores
        gameCoroutines: routines

        ScoreController { id: scores }
        ExternalCoroutine { id: routines }
    }
}
