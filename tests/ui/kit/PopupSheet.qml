import QtQuick
import Tessel.Ui

Item {
    anchors.fill: parent

    ScreenFrame { titleKey: "BACK" }
    PopupFrame {
        titleLabel.text: "Günlük Ödül"
        panelWidth: 760
        panelHeight: 580

        Column {
            width: parent.width
            spacing: Theme.gap

            RibbonTitle { anchors.horizontalCenter: parent.horizontalCenter; label.text: "Tebrikler!" }
            BodyText {
                objectName: "Wrapped"
                width: Math.min(implicitWidth, parent.width)
                wrap: true
                maxLines: 4
                align: Text.AlignHCenter
                text: "Her gün uğra, ödülün büyüsün. Yedinci günün sonunda sandık senin; bir gün kaçırırsan baştan başlarsın."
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
                            text: index % 2 ? "Bütün masaya yetecek kadar çip" : "Bir avuç çip"
                        }
                    }
                }
            }
            TextButton { anchors.horizontalCenter: parent.horizontalCenter; width: 240; text: "Topla"; tone: "green" }
        }
    }
}
