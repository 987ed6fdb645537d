import QtQuick
import Tessel.Tutorials

PairedTutorial {
    objectName: "PairedTutorial"
    imagesToShow: ["guide/flag_blue", "suits/clubs"]
    // The player's line, then the line below it.
    finishPopupTeamFramePos: [Qt.point(0, 107), Qt.point(0, 30)]
    finishPopupTeamFrameWidthHeight: [Qt.point(690, 76), Qt.point(690, 76)]
    finishPopupTeamFrameColor: ["#E3B550", "#1FA6A0"]
}
