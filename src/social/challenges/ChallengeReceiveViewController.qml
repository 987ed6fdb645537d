import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The invitation cards of the lobby. It lets touches through where no card is.
ChallengeReceiveViewController {
    objectName: "ChallengeCards"
    privateChallenge: privateCard
    publicChallenge: publicCard

    PrivateChallengeReceiveItemPrefab { id: privateCard }
    PublicChallengeReceiveItemPrefab { id: publicCard }
}
