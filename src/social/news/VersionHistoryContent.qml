import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

VersionHistoryContent {
    anchors.fill: parent
    infinityScrollView: list
    updateButton: updateApp
    colors: [Theme.textGold, Theme.positive, Theme.negative, Theme.silver]

    ListPane {
        id: list
        anchors { fill: parent; bottomMargin: 76 }
        rowSize: 120
        spacing: 0

        rowTemplate: VersionHistoryListItem {
            id: row
            versionText: version
            descriptionText: description

            Rectangle { x: 48; y: row.isFirst ? 24 : 0; width: 4; height: row.height - y; color: Theme.hairline }
            Plate {
                y: Theme.gapSmall
                width: 100
                height: 40
                radius: 20
                color: row.color

                BodyText { id: version; anchors.fill: parent; bold: true; shrink: true; color: Theme.ink; align: Text.AlignHCenter }
            }
            BodyText { id: description; x: 120; y: 14; width: row.width - x; height: row.height - y; wrap: true; shrink: true; verticalAlign: Text.AlignTop }
        }
    }
    TextButton {
        id: updateApp
        objectName: "Update"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        key: "NEWSFEED.UPDATE"
        icon: "icons/store"
        tone: "turquoise"
    }
}
