import QtQuick
import Tessel.Scene
import Tessel.Tutorials
import Tessel.Ui

// The lobby's tours, which join the tutorial controller when the lobby first shows. The first tour of a type wins.
// They find the lobby's controls by name.
TutorialStack {
    id: stack

    // The lobby screen, and its list of games.
    property Item lobby
    property Item gameList

    commonTutorials: [
        TutorialByType { type: "QUICK_PLAY"; tutorial: quickPlay },
        TutorialByType { type: "FORTUNE_WHEEL"; tutorial: wheel },
        TutorialByType { type: "BUDDIES"; tutorial: buddies },
        TutorialByType { type: "LOYALTY_BONUS"; tutorial: loyalty },
        TutorialByType { type: "TEAM_MENU"; tutorial: teamMenu },
        TutorialByType { type: "TEAM_BATTLE"; tutorial: teamBattle },
        TutorialByType { type: "TEAM_CHEST"; tutorial: teamChest },
        TutorialByType { type: "MISSIONS"; tutorial: missions },
        TutorialByType { type: "TURBO_TABLE"; tutorial: turbo },
        TutorialByType { type: "LOGE_TABLE"; tutorial: loge },
        TutorialByType { type: "GLOBAL_CHAT"; tutorial: globalChat },
        TutorialByType { type: "HORSE_RACE"; tutorial: horseRace },
        TutorialByType { type: "SLOT_MACHINE"; tutorial: slotMachine },
        TutorialByType { type: "RECENT_PLAYED"; tutorial: recentPlayed },
        TutorialByType { type: "WHO_VIEW"; tutorial: whoView }
    ]
    // The one-step tour that an edition may use for quick play instead.
    uncommonTutorials: [
        TutorialByType { type: "QUICK_PLAY"; tutorial: appTour }
    ]

    QuickPlayTutorial { id: quickPlay; objectName: "QuickPlayTutorial"; lobbyScreen: stack.lobby; scrollRect: stack.gameList; handAnim: "POINT" }
    FortuneWheelTutorial { id: wheel; objectName: "FortuneWheelTutorial"; lobbyScreen: stack.lobby }
    BuddiesTutorial { id: buddies; objectName: "BuddiesTutorial"; lobbyScreen: stack.lobby }
    LoyaltyBonusTutorial { id: loyalty; objectName: "LoyaltyBonusTutorial"; lobbyScreen: stack.lobby }
    TeamMenuTutorial { id: teamMenu; objectName: "TeamMenuTutorial"; lobbyScreen: stack.lobby }
    TeamBattleTutorial { id: teamBattle; objectName: "TeamBattleTutorial"; lobbyScreen: stack.lobby }
    TeamChestTutorial { id: teamChest; objectName: "TeamChestTutorial"; lobbyScreen: stack.lobby }
    MissionsTutorial { id: missions; objectName: "MissionsTutorial"; lobbyScreen: stack.lobby }
    TurboTableTutorial { id: turbo; objectName: "TurboTableTutorial"; lobbyScreen: stack.lobby; scrollRect: stack.gameList; featureCard: turboCard }
    GlobalChatTutorial { id: globalChat; objectName: "GlobalChatTutorial"; lobbyScreen: stack.lobby; featureCard: chatCard }
    HorseRaceTutorial { id: horseRace; objectName: "HorseRaceTutorial"; lobbyScreen: stack.lobby; scrollRect: stack.gameList; featureCard: raceCard }
    SlotMachineTutorial { id: slotMachine; objectName: "SlotMachineTutorial"; lobbyScreen: stack.lobby; scrollRect: stack.gameList; featureCard: slotCard }
    RecentPlayedTutorial { id: recentPlayed; objectName: "RecentPlayedTutorial"; lobbyScreen: stack.lobby; featureCard: recentCard }
    WhoViewTutorial { id: whoView; objectName: "WhoViewTutorial"; lobbyScreen: stack.lobby; featureCard: whoViewCard }
    LogeTableTutorial { id: loge; objectName: "LogeTableTutorial"; lobbyScreen: stack.lobby; scrollRect: stack.gameList; featureCard: logeCard }
    MainMenuAppTutorial {
        id: appTour
        objectName: "MainMenuAppTutorial"
        focusingObjects: [stack.gameList]
        cutoutOffset: Qt.vector2d(8, 8)
    }

    // What the turbo tables' tour shows first, in the middle of the lobby.
    FeatureCard {
        id: turboCard
        objectName: "TurboFeatureCard"
        parent: stack.lobby
        art: "games/batak_paired"
        titleKey: "TUTORIAL.TURBO_TABLE.CARD_TITLE"
        bodyKey: "TUTORIAL.TURBO_TABLE.CARD_BODY"
    }
    FeatureCard { id: chatCard; objectName: "GlobalChatFeatureCard"; parent: stack.lobby; art: "features/chat"; titleKey: "TUTORIAL.GLOBAL_CHAT.CARD_TITLE"; bodyKey: "TUTORIAL.GLOBAL_CHAT.CARD_BODY" }
    FeatureCard { id: raceCard; objectName: "HorseRaceFeatureCard"; parent: stack.lobby; art: "games/horse_race"; titleKey: "TUTORIAL.HORSE_RACE.CARD_TITLE"; bodyKey: "TUTORIAL.HORSE_RACE.CARD_BODY" }
    FeatureCard { id: slotCard; objectName: "SlotMachineFeatureCard"; parent: stack.lobby; art: "games/slot_machine"; titleKey: "TUTORIAL.SLOT_MACHINE.CARD_TITLE"; bodyKey: "TUTORIAL.SLOT_MACHINE.CARD_BODY" }
    FeatureCard { id: recentCard; objectName: "RecentPlayedFeatureCard"; parent: stack.lobby; art: "features/add_buddy"; titleKey: "TUTORIAL.RECENT_PLAYED.CARD_TITLE"; bodyKey: "TUTORIAL.RECENT_PLAYED.CARD_BODY" }
    FeatureCard { id: whoViewCard; objectName: "WhoViewFeatureCard"; parent: stack.lobby; art: "features/who_viewed"; titleKey: "TUTORIAL.WHO_VIEW.CARD_TITLE"; bodyKey: "TUTORIAL.WHO_VIEW.CARD_BODY" }
    FeatureCard { id: logeCard; objectName: "LogeFeatureCard"; parent: stack.lobby; art: "features/private_table"; titleKey: "TUTORIAL.LOGE_TABLE.CARD_TITLE"; bodyKey: "TUTORIAL.LOGE_TABLE.CARD_BODY" }
}
