import QtQuick
import Tessel.Tutorials

DiscardTutorial {
    objectName: "DiscardTutorial"
    imagesToShow: ["suits/clubs", "suits/clubs"]
    // The player's line, then the line below it, on the three-line result.
    finishPopupTeamFramePos: [Qt.point(0, 69), Qt.point(0, -10)]
    finishPopupTeamFrameWidthHeight: [Qt.point(690, 76), Qt.point(690, 76)]
    finishPopupTeamFrameColor: ["#E3B550", "#1FA6A0"]
}
