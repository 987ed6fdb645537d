import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

DiscoveryDisplayItem {
    id: root

    objectName: "DiscoveryCard"
    width: 280
    height: 340
    anchoredPosition: Qt.point(0, 0)
    touchable: true
    photo: picture
    nameText: name
    location: place
    horoscope: sign
    horoscopeImage: signIcon
    age: years
    poitionsByResult: [Qt.point(-900, 60), Qt.point(900, 60), Qt.point(0, -900)]

    Panel { anchors.fill: parent; variant: "paper" }
    PhotoPrefab { id: picture; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } size: 170; opensProfile: false }
    HeadingText { id: name; objectName: "Name"; anchors { top: picture.bottom; topMargin: 10 } x: 16; width: parent.width - 32; color: Theme.ink; align: Text.AlignHCenter; maxLines: 1 }
    Column {
        anchors { top: name.bottom; topMargin: 8 }
        x: 20
        width: parent.width - 40
        spacing: 4

        Row {
            spacing: 8
            Icon { size: 24; source: "icons/location"; color: Theme.inkMuted }
            CaptionText { id: place; key: "DISCOVERY.CARD.VALUE"; width: 200; color: Theme.ink; maxLines: 1; shrink: true }
        }
        Row {
            spacing: 8
            Icon { id: signIcon; size: 24; color: Theme.inkMuted }
            CaptionText { id: sign; key: "DISCOVERY.CARD.VALUE"; width: 80; color: Theme.ink; maxLines: 1; shrink: true }
            Icon { size: 24; source: "icons/calendar"; color: Theme.inkMuted }
            CaptionText { id: years; key: "DISCOVERY.CARD.VALUE"; width: 60; color: Theme.ink; maxLines: 1; shrink: true }
        }
    }
}
