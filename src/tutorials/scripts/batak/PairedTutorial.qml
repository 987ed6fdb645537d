import QtQuick
import Tessel.Tutorials

PairedTutorial {
    objectName: "PairedTutorial"
    imagesToShow: ["guide/flag_blue", "guide/flag_blue"]
    // The player's side, then the other side: each line of the result holds two players.
    finishPopupTeamFramePos: [Qt.point(0, 46), Qt.point(0, -96)]
    finishPopupTeamFrameWidthHeight: [Qt.point(690, 140), Qt.point(690, 140)]
    finishPopupTeamFrameColor: ["#E3B550", "#1FA6A0"]
}
