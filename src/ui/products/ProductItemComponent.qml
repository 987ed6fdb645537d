import QtQuick
import Tessel.Scene
import Tessel.Ui

// A picture above its amount or, when `inline`, beside it.
ProductItemComponent {
    id: root

    property bool inline: false

    implicitWidth: inline ? 140 : 96
    implicitHeight: inline ? 40 : 96
    icon: sign
    label: tag
    background: ground
    value: amount
    colors: [
        ColorByProductGroup { productGroup: "CHIP"; color: Theme.surfaces.coral.bottom },
        ColorByProductGroup { productGroup: "PREMIUM_FEATURES"; color: Theme.plum },
        ColorByProductGroup { productGroup: "TESSEL_MONEY"; color: Theme.surfaces.turquoise.bottom },
        ColorByProductGroup { productGroup: "VIP"; color: Theme.cobalt },
        ColorByProductGroup { productGroup: "GOLD"; color: Theme.brassDark },
        ColorByProductGroup { productGroup: "SILVER"; color: Qt.darker(Theme.silver, 1.9) },
        ColorByProductGroup { productGroup: "BRONZE"; color: Qt.darker(Theme.bronze, 1.4) }
    ]

    Picture { id: ground; anchors.fill: parent }
    Plate {
        id: tag
        x: root.inline ? sign.width / 2 : 0
        y: root.inline ? (root.height - height) / 2 : root.height - height
        width: root.width - x
        height: 30
        radius: 15
        edgeWidth: 1
        edgeColor: Theme.hairline

        HeadingText {
            id: amount
            anchors { fill: parent; leftMargin: root.inline ? sign.width / 2 + 2 : 6; rightMargin: 6 }
            fontSize: Theme.captionSize
            align: Text.AlignHCenter
        }
    }
    Picture { id: sign; width: root.inline ? root.height : root.width; height: root.inline ? root.height : root.height - 28 }
}
