import QtQuick
import Tessel.Scene
import Tessel.Ui

// A pop-up that explains a part of the teams.
BaseOfPopover {
    id: root

    property alias titleKey: frame.titleKey
    property alias messageKey: message.key

    objectName: "TeamInfoPanel"
    anchors.fill: parent
    visible: false
    closeButtons: [frame.closeButton, frame.dimmer, ok]

    PopupFrame {
        id: frame

        panelWidth: 640
        panelHeight: 420

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 72; source: "games/teams" }
        BodyText { id: message; y: 84; width: parent.width; height: parent.height - 84 - Theme.touchSize - Theme.gapSmall; wrap: true; shrink: true; align: Text.AlignHCenter }
        TextButton { id: ok; objectName: "Ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 200; key: "TEAM.OK" }
    }
}
