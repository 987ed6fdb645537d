import QtQuick
import Tessel.App
import Tessel.Net
import Tessel.Offline
import Tessel.Scene
import Tessel.Social
import Tessel.Store
import Tessel.Table
import Tessel.Tutorials
import Tessel.Ui

// The scene that stays for the whole run. Its singletons start in the order in which they stand here.
// A component that others reach through GameManager is also given to the property of its name, by id.
SceneNode {
    objectName: "gameScene"
    anchors.fill: parent

    ExceptionTracker {}

    GameManager {
        admedianHelper: ads
        externalCoroutine: sharedRoutines
        uiCommonSprites: commonSprites
        cardPackController: packs
        gameHud: table
        gamePlayController: table.host
        offlineGameController: offlineGame
        themeController: themes
        tutorialController: tours
        globalChatController: globalChat

        ExternalCoroutine { id: sharedRoutines }
        UICommonSpritesPrefab { id: commonSprites }
        CardPackController { id: packs; defaultDeckFolders: ({ CARD: "packs/classic", TILE: "packs/ivory_tiles" }) }
    }

    EngineSmartFoxManager {}
    NativeUtilsFactory {}
    AudioManager {}

    MenuManagerPrefab {
        placedMenus: [table]

        GameHUDPrefab {
            id: table

            // Inside the table, so that closing the table ends the game.
            OfflineGameController { id: offlineGame }
        }
    }

    ExchangeController {}
    ThemeController { id: themes }
    TutorialController { id: tours }
    NewsFeedController {}
    VivoxVoiceManager {}
    GlobalChatController { id: globalChat }
    AdMedianHelper { id: ads; anchors.fill: parent; inHouseAdParent: ads }

    InGameNotification {
        infoNotificationController: toast

        InfoNotificationControllerPrefab { id: toast; objectName: "toast" }
    }
}
