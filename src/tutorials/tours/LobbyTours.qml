import QtQuick
import Tessel.Scene
import Tessel.Tutorials

// The lobby's tours, which join the tutorial controller when the lobby first shows. The first tour of a type wins.
TutorialStack {
    id: stack

    // The lobby's list of games.
    property Item gameList

    commonTutorials: [
        TutorialByType { type: "QUICK_PLAY"; tutorial: appTour }
    ]

    MainMenuAppTutorial {
        id: appTour
        objectName: "MainMenuAppTutorial"
        focusingObjects: [stack.gameList]
        cutoutOffset: Qt.vector2d(8, 8)
    }
}
