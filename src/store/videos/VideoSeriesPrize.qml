import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

VideoSeriesPrize {
    id: root
    property alias variant: ground.variant
    property alias art: sign.source
    prizeTxt: prize
    icon: sign
    completeGO: taken
    shineEffectGO: shine

    Panel { id: ground; anchors.fill: parent; variant: "walnut"; shadowed: false; edgeColor: shine.visible ? Theme.brassLight : Theme.hairline; edgeWidth: shine.visible ? 4 : 2 }
    Icon { id: shine; objectName: "Next"; anchors.centerIn: sign; size: Math.min(root.width, sign.height * 1.9); source: "effects/rays"; color: Theme.brassLight }
    Picture { id: sign; anchors { horizontalCenter: parent.horizontalCenter } y: (prize.y - height) / 2 + 6; width: root.width * 0.66; height: Math.min(width, prize.y - 20) }
    BodyText { id: prize; x: 6; y: root.height - height - 8; width: root.width - 2 * x; height: Math.min(72, root.height * 0.38); wrap: true; shrink: true; bold: true; align: Text.AlignHCenter; color: Theme.textGold }
    Plate {
        id: taken
        objectName: "Taken"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.shade

        Plate {
            anchors.centerIn: parent
            width: 52
            height: 52
            radius: 26
            color: Theme.green
            edgeWidth: 2
            edgeColor: Theme.ivory
            Icon { anchors.centerIn: parent; source: "icons/check" }
        }
    }
}
