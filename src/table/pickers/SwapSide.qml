import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

SwapCardExchangePageItem {
    id: root

    component Face: Picture { width: 60; height: 84 }

    height: 88
    playerColor: giver
    cardImgs: [c1, c2, c3, c4, c5, c6, c7, c8]

    Inset { anchors.fill: parent }
    SeatTag { id: giver; x: Theme.gapSmall; anchors.verticalCenter: parent.verticalCenter; width: 150 }
    Row {
        x: 170
        y: 2
        spacing: c6.visible ? -21 : 4

        Face { id: c1 }
        Face { id: c2 }
        Face { id: c3 }
        Face { id: c4 }
        Face { id: c5 }
        Face { id: c6 }
        Face { id: c7 }
        Face { id: c8 }
    }
}
