import QtQuick
import Tessel.Scene
import Tessel.Rewards

// The foil over one prize.
ScratchableAreaParent {
    width: 136
    height: 136
    area: rub
    image: foil
    eraseTexture: "effects/disc"

    Picture { id: foil; anchors.fill: parent }
    ScratchableArea { id: rub; objectName: "Foil"; anchors.fill: parent }
}
