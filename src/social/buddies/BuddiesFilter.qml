import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

BuddiesFilter {
    objectName: "BuddiesFilter"
    width: 300
    height: column.height + 2 * Theme.gap
    visible: false
    friendTypeToggleGroup: group

    Panel { anchors.fill: parent; variant: "walnut" }
    Column {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        CaptionText { width: parent.width; key: "SOCIALIZING.FILTER_TITLE"; color: Theme.textGold }
        UIToggleGroupControlPrefab {
            id: group

            columns: 1
            TabToggle { objectName: "AllBuddies"; width: column.width; key: "SOCIALIZING.FILTER_ALL"; icon: "icons/team" }
            TabToggle { objectName: "FacebookBuddies"; width: column.width; key: "SOCIALIZING.FILTER_FACEBOOK"; icon: "icons/share" }
            TabToggle { objectName: "GameBuddies"; width: column.width; key: "SOCIALIZING.FILTER_GAME"; icon: "icons/cards" }
        }
    }
}
