import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

DiscoveryDisplayPage {
    id: root

    component Obstacle: Item {
        property alias key: note.key
        property alias icon: note.icon
        property alias actionKey: action.key
        readonly property alias button: action

        anchors.fill: parent
        visible: false

        EmptyNote { id: note; anchors { centerIn: parent; verticalCenterOffset: action.visible ? -40 : 0 } }
        TextButton { id: action; objectName: "Action"; anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } visible: key !== ""; tone: "green" }
    }

    objectName: "DiscoveryPage"
    anchors.fill: parent
    btnCanvasGroup: buttons
    likeBtn: like
    dislikeBtn: pass
    reportBtn: report
    activateSettingBtn: switchedOff.button
    linkFacebookBtn: facebook.button
    timerText: countdown
    cacheItemCount: 3
    cacheUserListCount: 2
    uiUpdater: UIUpdaterByState { states: [loading, ready, limit, noUser, switchedOff, facebook] }
    displayItemTemplate: DiscoveryDisplayItemPrefab {}
    itemParent: stack
    discoveryFilter: filter
    filterDropDownBtn: filterButton

    IconButton { id: filterButton; objectName: "DiscoveryFilterBtn"; anchors.right: parent.right; icon: "icons/filter"; key: "DISCOVERY.FILTER.TITLE"; tone: "walnut"; z: 3 }
    Inset {
        anchors { fill: parent; topMargin: Theme.touchSize + Theme.gapSmall }

        Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
        Item {
            id: ready

            anchors.fill: parent
            visible: false

            Item { id: stack; anchors { centerIn: parent; verticalCenterOffset: -20 } width: 300; height: 380 }
            SceneNode {
                id: buttons

                anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
                width: row.width
                height: row.height

                Row {
                    id: row

                    spacing: 180 + 2 * Theme.gapLarge
                    IconButton { id: pass; objectName: "Dislike"; icon: "icons/close"; key: "DISCOVERY.DISLIKE"; tone: "coral"; size: 72 }
                    IconButton { id: like; objectName: "Like"; icon: "icons/heart"; key: "DISCOVERY.LIKE"; tone: "green"; size: 72 }
                }
                IconButton { id: report; objectName: "Report"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter } icon: "icons/flag"; key: "DISCOVERY.REPORT"; tone: "plain"; flat: true }
            }
        }
        Item {
            id: limit

            objectName: "Limit"
            anchors.fill: parent
            visible: false

            EmptyNote { id: limitNote; anchors { centerIn: parent; verticalCenterOffset: -30 } icon: "features/discovery"; key: "DISCOVERY.LIMIT_REACHED" }
            TitleText { id: countdown; objectName: "Countdown"; anchors { top: limitNote.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } color: Theme.textGold }
        }
        Obstacle { id: noUser; objectName: "NoUser"; icon: "icons/search"; key: "DISCOVERY.NO_USER" }
        Obstacle { id: switchedOff; objectName: "SwitchedOff"; icon: "features/discovery"; key: "DISCOVERY.SWITCHED_OFF"; actionKey: "ACTIVATE" }
        Obstacle { id: facebook; objectName: "FacebookConnect"; icon: "icons/link"; key: "DISCOVERY.FB_CONNECT"; actionKey: "SOCIALIZING.INFO.LINK" }
    }
    DiscoveryFilterPrefab { id: filter; anchors { right: parent.right; top: filterButton.bottom; topMargin: 4 } z: 4 }
}
