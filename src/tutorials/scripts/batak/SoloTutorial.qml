import QtQuick
import Tessel.Tutorials

SoloTutorial {
    objectName: "SoloTutorial"
    imagesToShow: ["suits/spades", "suits/spades"]
    // The player's line, the line below it, and the player's line again for the pot.
    finishPopupTeamFramePos: [Qt.point(0, 80), Qt.point(0, 10), Qt.point(0, 80)]
    finishPopupTeamFrameWidthHeight: [Qt.point(690, 68)]
    finishPopupTeamFrameColor: ["#E3B550", "#1FA6A0"]
}
