import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamEventsMenu {
    id: root

    objectName: "TeamEvents"
    backButtons: [frame.backButton]
    isBackMenuSetable: true
    myTeamObject: myTeam
    myTeamPhoto: crest
    myTeamNameText: teamName
    myTeamDescriptionText: teamDescription
    tabs: strip
    timedEventItems: [periodTime]
    levelBarrierItems: [barrier]
    infoPanelBattle: battleInfo
    infoPanelChest: chestInfo
    infoButton: infoIcon
    teamsButton: teamsIcon

    ScreenFrame {
        id: frame

        titleKey: "TEAM_EVENTS.TITLE"
        backdropSource: "room/backdrop_night"
        trailing: [
            IconButton { id: infoIcon; objectName: "EventInfo"; icon: "icons/info"; key: "TEAM_EVENTS.INFO"; tone: "walnut" },
            TextButton { id: teamsIcon; objectName: "Teams"; width: 170; height: Theme.touchSize; key: "LOBBY.TEAMS"; icon: "icons/team"; tone: "walnut"; fontSize: Theme.bodySize }
        ]

        Column {
            id: side

            width: 250
            spacing: Theme.gapSmall

            Panel {
                id: myTeam

                objectName: "MyTeam"
                width: parent.width
                // Three lines leave room for a whole sentence of description beside the crest.
                height: 120
                variant: "walnut"
                visible: false

                TeamPhotoPrefab { id: crest; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 72; opensTeam: false }
                HeadingText { id: teamName; x: 92; y: 10; width: parent.width - 102; height: 30; fontSize: Theme.bodySize; color: Theme.textGold }
                CaptionText { id: teamDescription; objectName: "Description"; x: 92; y: 42; width: parent.width - 102; height: 68; wrap: true; maxLines: 3; shrink: true; color: Theme.textMuted }
            }
            UITabManagerPrefab {
                id: strip

                width: parent.width
                vertical: true
                lastIndexPlayerPrefKey: "team_events_tab"

                UITabArgPrefab { objectName: "BattleTab"; key: "TEAM_EVENTS.BATTLE"; icon: "icons/swords"; tabItem: battle }
                UITabArgPrefab { objectName: "ChestTab"; key: "TEAM_EVENTS.CHEST"; icon: "icons/gift"; tabItem: chest }
            }
            Panel {
                width: parent.width
                height: 84
                variant: "glass"

                CaptionText { y: 10; width: parent.width; align: Text.AlignHCenter; key: "TEAM_EVENTS.ENDS_IN" }
                HeadingText { id: periodClock; objectName: "PeriodClock"; y: 38; width: parent.width; height: 34; align: Text.AlignHCenter; color: Theme.textGold }
                TimedEventItem { id: periodTime; countDownText: periodClock }
            }
        }
        Item {
            anchors { fill: parent; leftMargin: side.width + Theme.gap }

            TeamBattleTabItemPrefab { id: battle }
            TeamChestTabItemPrefab { id: chest }
            LevelBarrierItem { id: barrier; localizationKey: "LOCKED_FEATURE.LEVEL"; lockedText: lockNote.label; lockedItems: [lock] }
            // The lock covers the board and takes its touches, so that its note lies over nothing.
            Panel {
                id: lock
                objectName: "EventsLocked"
                anchors.fill: parent
                visible: false

                Dimmer { color: "transparent" }
                EmptyNote { id: lockNote; anchors.centerIn: parent; icon: "items/lock" }
            }
        }
    }
    TeamEventInfo { id: battleInfo; objectName: "BattleInfo"; titleKey: "TEAM_EVENTS.BATTLE"; messageKey: "TEAM_EVENTS.BATTLE_INFO"; showsChests: false }
    TeamEventInfo { id: chestInfo; objectName: "ChestInfo"; titleKey: "TEAM_EVENTS.CHEST"; messageKey: "TEAM_EVENTS.CHEST_INFO"; showsChests: true }
}
