import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

TesselExchangeButton {
    id: root
    objectName: "Exchange"
    implicitWidth: 150
    implicitHeight: 88
    amountText: price.label
    description: duration
    buttonUpdater: UIUpdaterByState { states: [waiting, price, locked] }
    Accessible.role: Accessible.Button
    Accessible.name: duration.text + " " + price.text

    ButtonFace {
        id: face
        tone: "green"
        pressed: root.pressed
        usable: root.usable

        HeadingText { id: duration; x: Theme.gapSmall; y: 4; width: parent.width - 2 * x; height: 32; fontSize: Theme.bodySize; align: Text.AlignHCenter; raised: true }
        Inset {
            anchors { fill: parent; margins: 7; topMargin: 36 }

            ButtonCaption { id: price; icon: "items/money"; color: Theme.textGold; padding: 4 }
            Spinner { id: waiting; anchors.centerIn: parent; size: 32; visible: false }
            Icon { id: locked; anchors.centerIn: parent; source: "icons/lock"; visible: false }
        }
    }
}
