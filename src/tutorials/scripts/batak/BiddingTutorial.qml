import QtQuick
import Tessel.Tutorials

BiddingTutorial {
    objectName: "BiddingTutorial"
    imagesToShow: ["suits/clubs", "suits/clubs"]
    // The player's line, then the line below it.
    finishPopupTeamFramePos: [Qt.point(0, 80), Qt.point(0, 10)]
    finishPopupTeamFrameWidthHeight: [Qt.point(690, 68), Qt.point(690, 68)]
    finishPopupTeamFrameColor: ["#E3B550", "#1FA6A0"]
}
