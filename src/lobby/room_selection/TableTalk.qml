import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// The three ways to talk at the table. A tour points at the last.
Item {
    id: root

    readonly property alias helper: settings
    readonly property alias switches: row

    height: 64

    SettingsMenuHelper { id: settings; settingsToggles: [chat, emoji, voice] }
    Inset { anchors.fill: parent; radius: Theme.radius }
    Row {
        id: row

        readonly property real cell: Math.min(200, (width - 2 * Theme.gap) / 3)

        anchors { fill: parent; margins: 4; leftMargin: 14; rightMargin: 14 }
        spacing: (width - 3 * cell) / 2

        SettingsToggleItemPrefab { id: chat; width: row.cell; serverSendName: "showChat"; key: "ROOM_SELECTION.CHAT"; icon: "icons/chat" }
        SettingsToggleItemPrefab { id: emoji; width: row.cell; serverSendName: "showEmoji"; key: "ROOM_SELECTION.EMOJI"; icon: "icons/emoji" }
        MicrophoneSwitch { id: voice; width: row.cell; key: "ROOM_SELECTION.VOICE" }
    }
}
