import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ChallengeSend {
    id: root

    // Why the list is empty or closed.
    component Note: EmptyNote { anchors.centerIn: parent; visible: false }

    objectName: "ChallengeSend"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    uiTabManager: tabs
    uiUpdater: UIUpdaterByState {
        states: [loading, switchedOff, tooMany, noUser, noFriend, list, onlyCreator, spectator, linkAccount, unanswered]
        unansweredState: 9
    }
    retryButton: unanswered.button
    infinityScrollView: list
    superChallenge: superButton
    inviteFriends: friendsInfo
    activateButton: activate

    // The tour of inviting, in the order it talks of them: the buddies' tab, the list, the tabs again for the
    // online players, and everybody at once.
    SequenceHighlightStack {
        SequenceHighlight { SortDataOfObjects { objects: [tabs]; isClickable: true } }
        SequenceHighlight { SortDataOfObjects { objects: [list]; isClickable: true } }
        SequenceHighlight { SortDataOfObjects { objects: [tabs]; isClickable: true } }
        // The tour hands this tap on itself, so that it hears of it.
        SequenceHighlight { SortDataOfObjects { objects: [superButton] } }
    }

    PopupFrame {
        id: frame

        titleKey: "CHALLENGE.SEND.TITLE"
        panelWidth: 760
        panelHeight: 600

        UITabManagerPrefab {
            id: tabs

            width: parent.width
            UITabArgPrefab { objectName: "Onlines"; key: "CHALLENGE.SEND.ONLINES"; icon: "icons/globe" }
            UITabArgPrefab { objectName: "Buddies"; key: "CHALLENGE.SEND.BUDDIES"; icon: "icons/buddy" }
        }
        Inset {
            anchors { fill: parent; topMargin: tabs.height + Theme.gapSmall; bottomMargin: Theme.touchSize + Theme.gap }

            ListPane { id: list; anchors { fill: parent; margins: 10 } rowSize: 76; rowTemplate: ChallengeSendItemPrefab {} visible: false }
            Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
            UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "CHALLENGE.SEND.NO_ANSWER" }
            Item {
                id: switchedOff

                objectName: "SwitchedOff"
                anchors.fill: parent
                visible: false

                EmptyNote { anchors { centerIn: parent; verticalCenterOffset: -40 } icon: "icons/swords"; key: "CHALLENGE.SEND.SWITCHED_OFF" }
                TextButton { id: activate; objectName: "Activate"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 60 } key: "ACTIVATE"; tone: "green" }
            }
            Note { id: tooMany; objectName: "TooMany"; icon: "icons/hourglass"; key: "CHALLENGE.SEND.MAX" }
            Note { id: noUser; objectName: "NoUser"; icon: "icons/globe"; key: "CHALLENGE.SEND.NO_USER" }
            Note { id: noFriend; objectName: "NoFriend"; icon: "icons/buddy"; key: "CHALLENGE.SEND.NO_FRIEND" }
            Note { id: onlyCreator; objectName: "OnlyCreator"; icon: "icons/lock"; key: "CHALLENGE.SEND.ONLY_CREATOR" }
            Note { id: spectator; objectName: "Spectator"; icon: "icons/eye"; key: "SPECTATOR_CAN_NOT_CHALLENGE" }
            Note { id: linkAccount; objectName: "LinkAccount"; icon: "icons/link"; key: "CHALLENGE.SEND.LINK_ACCOUNT" }
        }
        SuperChallengeButtonPrefab { id: superButton; anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter } visible: false }
        CaptionText {
            id: friendsInfo

            objectName: "InviteFriends"
            anchors { bottom: parent.bottom; bottomMargin: 14 }
            width: parent.width
            height: Theme.touchSize - 8
            visible: false
            align: Text.AlignHCenter
            wrap: true
            shrink: true
            key: "CHALLENGE.SEND.BUDDY_INFO"
        }
    }
}
