import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Teams

TeamMenu {
    objectName: "TeamMenu"
    backButtons: [frame.backButton]
    isBackMenuSetable: true
    searchTeam: search
    infinityScroll: list
    uiUpdater: UIUpdaterByState { states: [waiting, list, empty, null, unanswered]; unansweredState: 4 }
    retryButton: unanswered.button
    statesByTeamOwnership: StateBy {
        ItemsBy { state: "HasTeam" }
        ItemsBy { state: "HasNotTeam"; items: [createButton, quickButton] }
    }
    createTeamMenu: create
    infoPanel: info
    accountLinking: linkHint
    inputGroup: tools
    createTeamButton: createButton
    quickJoinButton: quickButton
    refreshButton: refresh
    infoButton: infoIcon

    ScreenFrame {
        id: frame

        titleKey: "TEAM_LIST.TITLE"
        backdropSource: "room/backdrop_walnut"

        Item {
            id: tools

            width: parent.width
            height: Theme.touchSize

            SearchTeamPrefab { id: search; width: Math.min(420, parent.width * 0.42); height: parent.height }
            IconButton { id: refresh; objectName: "Refresh"; anchors { left: search.right; leftMargin: Theme.gapSmall } icon: "icons/refresh"; key: "TEAM_LIST.REFRESH"; tone: "walnut" }
            IconButton { id: infoIcon; objectName: "TeamInfo"; anchors { left: refresh.right; leftMargin: Theme.gapSmall } icon: "icons/info"; key: "TEAM_LIST.INFO"; tone: "walnut" }
            Row {
                anchors.right: parent.right
                spacing: Theme.gapSmall

                TextButton { id: quickButton; objectName: "QuickJoin"; width: 176; height: Theme.touchSize; key: "TEAM_LIST.QUICK_JOIN"; icon: "icons/bolt"; tone: "green"; fontSize: Theme.bodySize }
                TextButton { id: createButton; objectName: "CreateTeam"; width: 176; height: Theme.touchSize; key: "TEAM_LIST.CREATE"; icon: "icons/plus"; fontSize: Theme.bodySize }
            }
        }
        Inset {
            anchors { fill: parent; topMargin: tools.height + Theme.gap; bottomMargin: linkHint.visible ? linkHint.height + Theme.gapSmall : 0 }

            ListPane {
                id: list

                objectName: "Teams"
                anchors { fill: parent; margins: Theme.gapSmall }
                rowTemplate: Component { TeamInfoItemPrefab {} }
                rowSize: 108
                spacing: 6
            }
            Spinner { id: waiting; anchors.centerIn: parent; visible: false }
            UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "TEAM_LIST.NO_ANSWER" }
            EmptyNote { id: empty; objectName: "NoTeams"; anchors.centerIn: parent; visible: false; key: "TEAM_LIST.EMPTY"; icon: "icons/team" }
        }
        Panel {
            id: linkHint

            objectName: "LinkHint"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 44
            visible: false
            variant: "glass"

            Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 26; source: "icons/link"; color: Theme.textGold }
            CaptionText { x: 54; width: parent.width - 70; height: parent.height; verticalAlign: Text.AlignVCenter; key: "TEAM_LIST.LINK_HINT"; shrink: true }
        }
    }
    TeamInfoPanel { id: info; titleKey: "TEAM_LIST.INFO_TITLE"; messageKey: "TEAM_LIST.INFO_TEXT" }
    CreateTeamMenuPrefab { id: create }
}
