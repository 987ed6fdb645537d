import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Tutorials

// The tours scroll to 0.4 for the horse race and to 0.58 for the slot machine, so those two stay near the middle.
GameShelf {
    id: root

    // Room at the left of the tabs, for the game chooser.
    property real tabsIndent: 0
    readonly property alias list: scroll
    readonly property alias knockoutCard: knockout
    readonly property alias inviteCard: invite
    readonly property int shownSlots: {
        let count = 0
        for (let i = 0; i < games.children.length; ++i) if (games.children[i].shown) ++count
        return count
    }
    // A family with few games widens them, up to three quarters as wide again, to fill the shelf, and centres what is left.
    readonly property real slotWidth: shownSlots > 0
        ? Math.max(216, Math.min(378, (scroll.width - (shownSlots - 1) * games.spacing) / shownSlots)) : 216

    component Game: ShelfSlot {
        id: slot

        property string game
        property string art
        property string variant: "felt"

        GameCard { objectName: "Game_" + slot.game; gameType: slot.game; art: "games/" + slot.art; variant: slot.variant }
    }

    tabManager: tabs
    tabSwiper: swiper
    scrollRect: scroll

    TabSwiper {
        id: swiper
        x: root.tabsIndent
        width: root.width - x
        height: Theme.touchSize
        xThreshold: 60

        UITabManagerPrefab {
            id: tabs
            width: parent.width
            spacing: 6
            setIndexOnEnable: true

            ShelfTab { objectName: "AllTab"; tabType: "MOST_POPULAR"; key: "LOBBY.TAB.POPULAR" }
            ShelfTab { objectName: "BatakTab"; tabType: "BATAK"; key: "LOBBY.TAB.BATAK" }
            ShelfTab { objectName: "OkeyTab"; tabType: "OKEY"; key: "LOBBY.TAB.OKEY" }
            ShelfTab { objectName: "PistiTab"; tabType: "PISTI"; key: "LOBBY.TAB.PISTI" }
            ShelfTab { objectName: "MiniTab"; tabType: "MINI"; key: "LOBBY.TAB.MINI" }
        }
    }
    ScrollPane {
        id: scroll
        objectName: "GameList"
        anchors { fill: parent; topMargin: Theme.touchSize + 12 }
        horizontal: true

        Row {
            id: games
            x: Math.max(0, (scroll.width - width) / 2)
            height: scroll.height
            spacing: 10

            Game { shelf: root; family: "BATAK"; game: "BIDDING"; art: "batak_bidding"; variant: "coral" }
            Game { shelf: root; family: "BATAK"; game: "PAIRED"; art: "batak_paired"; variant: "cobalt" }
            Game { shelf: root; family: "OKEY"; game: "OKEY_101"; art: "okey_101"; variant: "turquoise" }
            Game { shelf: root; family: "OKEY"; game: "OKEY_CLASSIC"; art: "okey"; variant: "plum" }
            ShelfSlot {
                id: knockoutSlot
                shelf: root

                KnockoutCard { id: knockout; objectName: "Knockout"; parentOfBtn: knockoutSlot }
            }
            Game { shelf: root; family: "PISTI"; game: "PISTI_SOLO_CLASSIC"; art: "pisti"; variant: "coral" }
            Game { shelf: root; family: "BATAK"; game: "SPADES"; art: "spades"; variant: "turquoise" }
            ShelfSlot {
                shelf: root
                family: "MINI"

                MiniGameCard {
                    objectName: "HorseRace"
                    gameType: "HORSE_RACE"
                    key: "LOBBY.HORSE_RACE"
                    noteKey: "LOBBY.HORSE_RACE.NOTE"
                    art: "games/horse_race"
                    variant: "felt"
                    playButton: joinRace
                    held: joinRace.pressed
                    lock: raceLock

                    Button { id: joinRace; objectName: "PlayBtn"; anchors.fill: parent; Accessible.ignored: true }
                    LockedFeaturePrefab { id: raceLock }
                    LockFeatureByTutorial { tutorialType: "HORSE_RACE"; lockedFeature: raceLock }
                }
            }
            ShelfSlot {
                shelf: root
                family: "MINI"

                Column {
                    id: smallGames
                    anchors.fill: parent

                    MiniGameTile { objectName: "ScratchAndWinBtn"; gameType: "SCRATCH_AND_WIN"; key: "LOBBY.SCRATCH"; art: "games/scratch"; variant: "plum" }
                    MiniGameTile { objectName: "FootballBetsBtn"; gameType: "FOOTBALL_BETS"; key: "LOBBY.FOOTBALL"; art: "games/football"; variant: "cobalt" }
                }
                SpecialLayoutElement { layoutGroup: smallGames; usedLayout: "VERTICAL"; aspectRatio: 0.5; conformMargin: 10 }
            }
            ShelfSlot {
                shelf: root
                family: "MINI"

                MiniGameCard {
                    objectName: "SlotMachineBig"
                    gameType: "SLOT_MACHINE"
                    key: "LOBBY.SLOT_MACHINE"
                    noteKey: "LOBBY.SLOT_MACHINE.NOTE"
                    art: "games/slot_machine"
                    variant: "turquoise"
                    lock: slotLock

                    LockedFeaturePrefab { id: slotLock }
                    LockFeatureByTutorial { tutorialType: "SLOT_MACHINE"; lockedFeature: slotLock }
                }
            }
            Game { shelf: root; family: "BATAK"; game: "SOLO"; art: "batak_solo"; variant: "plum" }
            Game { shelf: root; family: "BATAK"; game: "DISCARD"; art: "batak_discard"; variant: "coral" }
            Game { shelf: root; family: "BATAK"; game: "GAME358"; art: "batak_358"; variant: "cobalt" }
            Game { shelf: root; family: "PISTI"; game: "PISTI_SOLO_BLUFF"; art: "pisti_bluff"; variant: "turquoise" }
            Game { shelf: root; family: "PISTI"; game: "PISTI_PAIRED_CLASSIC"; art: "pisti_paired"; variant: "cobalt" }
            Game { shelf: root; family: "PISTI"; game: "PISTI_PAIRED_BLUFF"; art: "pisti_bluff"; variant: "plum" }
            ShelfSlot {
                shelf: root

                Button {
                    id: invite
                    objectName: "InviteCard"
                    width: parent.width
                    height: (parent.height - 10) / 2
                    Accessible.role: Accessible.Button
                    Accessible.name: inviteFace.label.text

                    TileLook { id: inviteFace; key: "LOBBY.INVITE_FRIENDS"; art: "games/invite"; variant: "felt"; pressed: invite.pressed }
                }
                Item {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: invite.height

                    SiblingAppTile { objectName: "SiblingApp"; tesselApp: "OKEY101"; key: "TESSEL_APP_2"; art: "games/okey_101" }
                }
            }
        }
    }
}
