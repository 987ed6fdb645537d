import QtQuick
import Tessel.Tutorials

DiscardTutorial {
    objectName: "DiscardTutorial"
    imagesToShow: ["suits/clubs", "suits/clubs"]
    // The player's line, then the line below it, on the three-line result.
    finishPopupTeamFramePos: [Qt.point(0, 45), Qt.point(0, -25)]
    finishPopupTeamFrameWidthHeight: [Qt.point(690, 68), Qt.point(690, 68)]
    finishPopupTeamFrameColor: ["#E3B550", "#1FA6A0"]
}
