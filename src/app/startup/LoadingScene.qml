import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui

SceneLoader {
    objectName: "loadingScene"
    anchors.fill: parent
    loadingSlider: bar
    loadingLocTxt: percent

    Backdrop {}

    Picture {
        anchors.centerIn: logo
        width: 760
        height: 560
        source: "effects/glow"
        preserveAspect: false
        color: Theme.brass
        opacity: 0.22
    }

    Picture {
        id: logo

        anchors { centerIn: parent; verticalCenterOffset: -70 }
        width: 528
        height: 308
        source: "room/logo"
    }

    ProgressTrack {
        id: bar

        objectName: "loadingBar"
        anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: 2 * Theme.gapLarge }
        width: 440
        tone: "brass"
        Accessible.name: percent.text
    }

    BodyText {
        id: percent

        objectName: "loadingText"
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: Theme.gap }
        key: "LOADING_PERCENT"
        raised: true
    }
}
