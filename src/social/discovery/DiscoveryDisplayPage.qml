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
    uiUpdater: UIUpdaterByState { states: [loading, ready, limit, noUser, switchedOff, facebook, unanswered]; unansweredState: 6 }
    retryButton: unanswered.button
    displayItemTemplate: DiscoveryDisplayItemPrefab {}
    itemParent: stack
    discoveryFilter: filter
    filterDropDownBtn: filterButton

    IconButton { id: filterButton; objectName: "DiscoveryFilterBtn"; anchors.right: parent.right; icon: "icons/filter"; key: "DISCOVERY.FILTER.TITLE"; tone: "walnut"; z: 3 }
    Inset {
        anchors { fill: parent; topMargin: Theme.touchSize + Theme.gapSmall }

        Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
        UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "DISCOVERY.NO_ANSWER" }
        Item {
            id: ready

            anchors.fill: parent
            visible: false

            Item { id: stack; anchors.centerIn: parent; width: 280; height: 340 }
            SceneNode {
                id: buttons

                anchors.fill: parent

                IconButton { id: pass; objectName: "Dislike"; anchors { right: parent.horizontalCenter; rightMargin: 140 + 60; verticalCenter: parent.verticalCenter } icon: "icons/close"; key: "DISCOVERY.DISLIKE"; tone: "coral"; size: 80 }
                IconButton { id: like; objectName: "Like"; anchors { left: parent.horizontalCenter; leftMargin: 140 + 60; verticalCenter: parent.verticalCenter } icon: "icons/heart"; key: "DISCOVERY.LIKE"; tone: "green"; size: 80 }
                IconButton { id: report; objectName: "Report"; anchors { right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom; bottomMargin: Theme.gap } icon: "icons/flag"; key: "DISCOVERY.REPORT"; tone: "walnut" }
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
