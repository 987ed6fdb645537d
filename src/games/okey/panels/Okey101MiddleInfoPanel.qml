import QtQuick
import Tessel.Okey
import Tessel.Ui

Okey101MiddleInfoPanel {
    objectName: "RoundInfo"
    width: pill.width
    height: pill.height
    visible: false
    roundText: round
    incrementalText: mode

    InfoPill {
        id: pill

        CaptionText { id: round; objectName: "Round"; color: Theme.text; bold: true }
        CaptionText { id: mode }
    }
}
