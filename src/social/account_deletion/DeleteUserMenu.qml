import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

DeleteUserMenu {
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, keep]
    scrollPaging: pager
    scrollRects: [termsPane]
    continueButton: proceed
    confirmationText: terms
    confirmationToggle: agree
    continueButtonOnAgreement: accept
    connectionToggle: connection
    designToggle: design
    matchMakingToggle: matchMaking
    dealingToggle: dealing
    otherToggle: other
    commentInputField: comment
    commentLimitTxt: counter
    deleteRequestButton: send

    PopupFrame {
        id: frame
        titleKey: "DELETE_USER.TITLE"
        panelWidth: 820
        panelHeight: 540

        ScrollPagingPrefab {
            id: pager
            anchors.fill: parent

            Item {
                width: pager.width
                height: pager.height

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; size: 130; source: "emoji/cry" }
                HeadingText { y: 165; width: parent.width; key: "DELETE_USER.SORRY"; align: Text.AlignHCenter; color: Theme.textGold }
                BodyText { x: 50; y: 212; width: parent.width - 2 * x; key: "DELETE_USER.LOSSES"; wrap: true; align: Text.AlignHCenter }
                TextButton { id: proceed; objectName: "Continue"; anchors { right: parent.right; bottom: parent.bottom } width: 260; key: "DELETE_USER.CONTINUE"; tone: "coral" }
            }
            Item {
                width: pager.width
                height: pager.height

                Inset {
                    width: parent.width
                    height: 270

                    ScrollPane {
                        id: termsPane
                        anchors { fill: parent; margins: Theme.gap }

                        BodyText { id: terms; objectName: "Terms"; width: termsPane.width; key: "DELETE_USER.AGREEMENT"; wrap: true }
                    }
                }
                CheckToggle { id: agree; objectName: "Agree"; y: 286; width: parent.width; key: "DELETE_USER.CONFIRM" }
                TextButton { id: accept; objectName: "Accept"; anchors { right: parent.right; bottom: parent.bottom } width: 260; key: "DELETE_USER.CONTINUE"; tone: "coral" }
            }
            Item {
                width: pager.width
                height: pager.height

                HeadingText { width: parent.width; key: "DELETE_USER.WHY"; align: Text.AlignLeft; color: Theme.textGold }
                Column {
                    y: 48

                    CheckToggle { id: connection; objectName: "Connection"; width: 350; key: "DELETE_USER.REASON_CONNECTION" }
                    CheckToggle { id: design; objectName: "Design"; width: 350; key: "DELETE_USER.REASON_DESIGN" }
                    CheckToggle { id: matchMaking; objectName: "MatchMaking"; width: 350; key: "DELETE_USER.REASON_MATCH_MAKING" }
                    CheckToggle { id: dealing; objectName: "Dealing"; width: 350; key: "DELETE_USER.REASON_DEALING" }
                    CheckToggle { id: other; objectName: "Other"; width: 350; key: "DELETE_USER.REASON_OTHER" }
                }
                TextBox { id: comment; objectName: "Comment"; x: 370; y: 56; width: parent.width - x; height: 236; placeholderKey: "DELETE_USER.COMMENT" }
                CaptionText { id: counter; objectName: "Counter"; anchors { right: comment.right; top: comment.bottom; topMargin: Theme.gapSmall } }
                TextButton { id: send; objectName: "Send"; anchors { right: parent.right; bottom: parent.bottom } width: 260; key: "DELETE_USER.SEND"; icon: "icons/trash"; tone: "coral" }
            }
        }
        TextButton { id: keep; objectName: "Keep"; anchors.bottom: parent.bottom; width: 260; key: "DELETE_USER.KEEP"; tone: "green" }
        ScrollPagingPreviewPrefab { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: keep.verticalCenter } scrollPaging: pager }
    }
}
