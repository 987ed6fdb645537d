import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

RecentPlayedMenu {
    id: root

    objectName: "RecentPlayed"
    anchors.fill: parent
    infinityScrollView: list
    uiUpdater: UIUpdaterByState { states: [empty, linkAccount, list, loading, unanswered]; waitingState: 3; unansweredState: 4 }
    linkAccountBtn: link
    retryButton: unanswered.button

    BodyText { width: parent.width; height: Theme.touchSize; verticalAlign: Text.AlignVCenter; key: "SOCIALIZING.RECENT.HINT"; color: Theme.textMuted; shrink: true }
    Inset {
        anchors { fill: parent; topMargin: Theme.touchSize + Theme.gapSmall }

        ListPane { id: list; anchors { fill: parent; margins: 8 } rowSize: 76; rowTemplate: RecentPlayedItemPrefab {} visible: false }
        Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
        UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "SOCIALIZING.RECENT.NO_ANSWER" }
        EmptyNote { id: empty; objectName: "Empty"; anchors.centerIn: parent; visible: false; icon: "icons/cards"; key: "SOCIALIZING.RECENT.EMPTY" }
        Item {
            id: linkAccount

            objectName: "LinkAccount"
            anchors.fill: parent
            visible: false

            EmptyNote { id: note; anchors { centerIn: parent; verticalCenterOffset: -40 } icon: "icons/link"; key: "SOCIALIZING.LINK_ACCOUNT" }
            TextButton { id: link; objectName: "Action"; anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } key: "SOCIALIZING.INFO.LINK"; tone: "green" }
        }
    }
}
