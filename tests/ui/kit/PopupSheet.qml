import QtQuick
import Tessel.Ui

Item {
    anchors.fill: parent

    ScreenFrame { titleKey: "BACK" }
    PopupFrame {
        titleKey: "REWARD.TITLE.LOYALTY_BONUS"
        panelWidth: 760
        panelHeight: 580

        Column {
            width: parent.width
            spacing: Theme.gap

            RibbonTitle { anchors.horizontalCenter: parent.horizontalCenter; label.key: "TUTORIAL.FINISH.TITLE" }
            BodyText {
                objectName: "Wrapped"
                width: Math.min(implicitWidth, parent.width)
                wrap: true
                maxLines: 4
                align: Text.AlignHCenter
                key: "TUTORIAL.LOYALTY_BONUS.BONUSES"
            }
            Row {
                spacing: 12

                Repeater {
                    model: ["walnut", "paper", "turquoise", "coral", "plum"]

                    Panel {
                        width: 133
                        height: 190
                        variant: modelData

                        Icon { x: 8; y: 4; size: 117; source: "items/chips_" + (index + 1) }
                        BodyText {
                            anchors { fill: parent; margins: 10; topMargin: 124 }
                            wrap: true
                            shrink: true
                            align: Text.AlignHCenter
                            color: modelData === "paper" ? Theme.ink : Theme.text
                            key: index % 2 ? "REWARD.LOYALTY_BONUS" : "PRODUCT.CHIP"
                        }
                    }
                }
            }
            TextButton { anchors.horizontalCenter: parent.horizontalCenter; width: 240; key: "COLLECT"; tone: "green" }
        }
    }
}
