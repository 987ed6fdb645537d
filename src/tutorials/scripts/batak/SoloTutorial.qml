import QtQuick
import Tessel.Tutorials

SoloTutorial {
    objectName: "SoloTutorial"
    imagesToShow: ["suits/spades", "suits/spades"]
    // The player's line, the line below it, and the player's line again for the pot.
    finishPopupTeamFramePos: [Qt.point(0, 107), Qt.point(0, 30), Qt.point(0, 107)]
    finishPopupTeamFrameWidthHeight: [Qt.point(690, 76)]
    finishPopupTeamFrameColor: ["#E3B550", "#1FA6A0"]
}
