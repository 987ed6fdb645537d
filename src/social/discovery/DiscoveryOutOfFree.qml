import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Social

DiscoveryOutOfFree {
    objectName: "DiscoveryOutOfFree"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    timerText: countdown
    dontLose: lose
    photo: picture
    tesselExchangeGroup: offers

    PopupFrame {
        id: frame

        titleKey: "DISCOVERY.OUT_OF_FREE.TITLE"
        panelWidth: 640
        panelHeight: 520

        PhotoPrefab { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: 120; opensProfile: false }
        BodyText { id: lose; anchors { top: picture.bottom; topMargin: Theme.gapSmall } width: parent.width; height: 56; align: Text.AlignHCenter; wrap: true; shrink: true }
        Row {
            anchors { top: lose.bottom; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gapSmall

            CaptionText { key: "DISCOVERY.OUT_OF_FREE.RESET"; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
            HeadingText { id: countdown; objectName: "Countdown"; color: Theme.textGold }
        }
        TesselExchangeButtonGroupPrefab { id: offers; anchors.bottom: parent.bottom; width: parent.width }
    }
}
