import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Social

WhoViewMenu {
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

    objectName: "WhoView"
    anchors.fill: parent
    itemTemplate: WhoViewItemPrefab {}
    uiUpdater: UIUpdaterByState { states: [loading, needVip, switchedOff, noView, list, linkAccount, unanswered]; unansweredState: 6 }
    retryButton: unanswered.button
    editUIUpdater: UIUpdaterByState { states: [tools, editTools] }
    itemListLoading: moreLoading
    bg: empty
    exchangePopover: offer
    performedItemList: list
    buyButton: needVip.button
    activateSettingBtn: switchedOff.button
    linkAccountBtn: linkAccount.button
    editBtn: edit
    deleteBtn: remove
    closeEditBtn: doneEditing

    Item {
        id: tools

        width: parent.width
        height: Theme.touchSize

        BodyText { anchors.verticalCenter: parent.verticalCenter; width: parent.width - edit.width - Theme.gap; key: "SOCIALIZING.WHO_VIEW.HINT"; color: Theme.textMuted; shrink: true }
        IconButton { id: edit; objectName: "Edit"; anchors.right: parent.right; icon: "icons/edit"; key: "SOCIALIZING.EDIT"; tone: "walnut"; visible: false }
    }
    Item {
        id: editTools

        width: parent.width
        height: Theme.touchSize
        visible: false

        Row {
            anchors.right: parent.right
            spacing: Theme.gapSmall

            TextButton { id: remove; objectName: "Delete"; width: 160; height: Theme.touchSize; key: "SOCIALIZING.DELETE"; icon: "icons/trash"; tone: "coral"; fontSize: Theme.bodySize }
            TextButton { id: doneEditing; objectName: "DoneEditing"; width: 140; height: Theme.touchSize; key: "SOCIALIZING.DONE"; tone: "brass"; fontSize: Theme.bodySize }
        }
    }
    Inset {
        anchors { fill: parent; topMargin: Theme.touchSize + Theme.gapSmall }

        // A page of rows is a page of the server's viewers, since the next page asked for is counted in rows.
        PerformedItemListPrefab { id: list; anchors { fill: parent; margins: 8 } pageItemCount: 10; visible: false }
        Spinner { id: moreLoading; objectName: "MoreLoading"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } size: 40; visible: false }
        Item {
            id: empty

            anchors.fill: parent

            Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
            UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "SOCIALIZING.WHO_VIEW.NO_ANSWER" }
            Obstacle { id: needVip; objectName: "NeedVip"; icon: "features/who_viewed"; key: "SOCIALIZING.WHO_VIEW.NEED_VIP"; actionKey: "SOCIALIZING.WHO_VIEW.BUY" }
            Obstacle { id: switchedOff; objectName: "SwitchedOff"; icon: "icons/eye_off"; key: "SOCIALIZING.WHO_VIEW.SWITCHED_OFF"; actionKey: "ACTIVATE" }
            Obstacle { id: noView; objectName: "NoView"; icon: "icons/eye"; key: "SOCIALIZING.WHO_VIEW.EMPTY" }
            Obstacle { id: linkAccount; objectName: "LinkAccount"; icon: "icons/link"; key: "SOCIALIZING.LINK_ACCOUNT"; actionKey: "SOCIALIZING.INFO.LINK" }
        }
    }
    ExchangePopoverPrefab { id: offer }
}
