import QtQuick
import Tessel.Store
import Tessel.Ui

DiscountArgs {
    id: root
    width: line.width + Theme.gap
    height: 28
    preivousPriceText: before
    saveCurrency: saving

    Plate { anchors.fill: parent; radius: height / 2; color: Theme.dim }
    Row {
        id: line
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        CaptionText {
            id: before
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 2; color: Theme.negative }
        }
        CaptionText { id: saving; key: "STORE.SAVING"; color: Theme.positive }
    }
}
