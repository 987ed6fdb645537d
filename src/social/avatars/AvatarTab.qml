import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

AvatarTab {
    id: root

    objectName: "Avatars"
    anchors.fill: parent
    uiStateUpdater: UIUpdaterByState { states: [waiting, picker, unanswered]; unansweredState: 2 }
    retryButton: unanswered.button
    tabStateUpdater: UIUpdaterByState { states: [nothing, grid] }
    uiTabManager: categories
    infinityScrollView: grid
    defaultPopoverPosition: root

    Spinner { id: waiting; anchors.centerIn: parent }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "MINI_PROFILE.AVATARS.NO_ANSWER" }
    Item {
        id: picker

        anchors.fill: parent
        visible: false

        UITabManagerPrefab {
            id: categories

            width: parent.width
            lastIndexPlayerPrefKey: "avatar_category"
            defaultPlayerPrefIndex: 1

            UITabArgPrefab { objectName: "Recent"; key: "MINI_PROFILE.AVATAR.RECENTLY" }
            UITabArgPrefab { objectName: "Faces"; key: "MINI_PROFILE.AVATAR.FACE" }
            UITabArgPrefab { objectName: "Football"; key: "MINI_PROFILE.AVATAR.FOOTBALL" }
            UITabArgPrefab { objectName: "Flags"; key: "MINI_PROFILE.AVATAR.FLAG" }
        }
        Inset {
            anchors { fill: parent; topMargin: categories.height + Theme.gapSmall }

            ListPane { id: grid; anchors { fill: parent; margins: 10 } columns: 4; rowSize: 152; rowTemplate: AvatarListItemPrefab {} }
            EmptyNote { id: nothing; anchors.centerIn: parent; key: "MINI_PROFILE.AVATAR.EMPTY" }
        }
    }
}
