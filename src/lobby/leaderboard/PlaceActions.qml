import QtQuick
import Tessel.Scene
import Tessel.Ui

// The buttons of a leaderboard's place, of which at most one shows.
Item {
    readonly property alias compareButton: compare
    readonly property alias joinButton: join
    readonly property alias challengeButton: challenge
    readonly property UIUpdaterByState looks: UIUpdaterByState { states: [null, compare, join, challenge] }

    width: Theme.touchSize
    height: Theme.touchSize

    IconButton { id: compare; objectName: "Compare"; visible: false; icon: "icons/statistics"; key: "LEADERBOARD.COMPARE"; tone: "turquoise" }
    IconButton { id: join; objectName: "Join"; visible: false; icon: "icons/seat"; key: "LOBBY.JOIN_BUDDY"; tone: "green" }
    IconButton { id: challenge; objectName: "Challenge"; visible: false; icon: "icons/swords"; key: "LEADERBOARD.CHALLENGE"; tone: "coral" }
}
