import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

FortuneWheelMenu {
    id: root

    objectName: "FortuneWheel"
    isBackMenuSetable: true
    backButtons: [frame.backButton]
    tabManager: tabs

    ScreenFrame {
        id: frame

        titleKey: "WHEEL.SCREEN_TITLE"
        backdropSource: "room/backdrop_wine"

        Icon { anchors.centerIn: parent; size: 700; source: "effects/rays"; color: Theme.brass; opacity: 0.12 }
        UITabManagerPrefab {
            id: tabs

            width: 440
            visible: root.showsTabs
            anchors.horizontalCenter: parent.horizontalCenter

            UITabArgPrefab { objectName: "FreeTab"; key: "WHEEL.TAB.FREE"; icon: "icons/star"; tabItem: free }
            UITabArgPrefab { objectName: "SpecialTab"; key: "WHEEL.TAB.SPECIAL"; icon: "icons/crown"; tabItem: special }
        }
        Item {
            anchors { fill: parent; topMargin: root.showsTabs ? Theme.touchSize : 0 }

            FortuneWheelTabItemPrefab { id: free; anchors.fill: parent; visible: false; tabManager: tabs }
            SpecialWheelTabItemPrefab { id: special; anchors.fill: parent; visible: false; tabManager: tabs; chancesPopover: chances }
        }
    }
    // Over the whole screen, so that its veil dims the title bar and the tabs as well.
    DisplayChancePopoverPrefab { id: chances }
}
