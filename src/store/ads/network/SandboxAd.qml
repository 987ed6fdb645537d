import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

SandboxAd {
    id: ad

    objectName: "SandboxAd"
    anchors.fill: parent
    z: 1
    closeButton: close

    Backdrop { source: "room/harbour" }
    Panel {
        anchors.centerIn: parent
        width: 700
        height: ad.isRewarded ? 420 : 330
        variant: "paper"

        Plate {
            x: Theme.gapLarge
            y: Theme.gapLarge
            width: parent.width - 2 * x
            height: 36
            radius: Theme.radiusSmall
            color: Theme.amber

            CaptionText { anchors.fill: parent; key: "SANDBOX_AD.NOTICE"; color: Theme.ink; bold: true; shrink: true; align: Text.AlignHCenter }
        }
        Picture { x: 40; y: 90; width: 200; height: 200; source: "gifts/tea" }
        Column {
            x: 270
            y: 110
            width: 400
            spacing: Theme.gap

            BodyText { width: parent.width; key: "SANDBOX_AD.HEADLINE"; color: Theme.coral; bold: true; fontSize: 40; shrink: true }
            BodyText { width: parent.width; key: "SANDBOX_AD.SLOGAN"; color: Theme.ink; fontSize: Theme.headingSize; wrap: true }
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32 }
            visible: ad.isRewarded
            spacing: Theme.gap

            Groove { width: parent.width; height: 22; fraction: ad.watchedShare }
            BodyText {
                objectName: ad.watchedShare < 1 ? "Watching" : "Earned"
                width: parent.width
                key: ad.watchedShare < 1 ? "SANDBOX_AD.KEEP_WATCHING" : "SANDBOX_AD.EARNED"
                color: Theme.ink
                align: Text.AlignHCenter
            }
        }
    }
    IconButton {
        id: close
        objectName: "Close"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        icon: "icons/close"
        key: "CLOSE"
        tone: ad.watchedShare < 1 ? "plain" : "green"
    }
}
