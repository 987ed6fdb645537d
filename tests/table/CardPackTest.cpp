/*
 * Drives the card pack controller through a fake server and checks which picture it gives for a
 * card id. Each test first sits down or signs in, since the packs come from the online settings,
 * then changes the pack, an owned-until time or the server's default and lets a moment pass. The
 * choice is stored in Preferences apart from the pack in use, so a test can see one change while
 * the other stays.
 */
#include "TableFixture.h"
#include "app/GameManager.h"
#include "platform/system/Clock.h"
#include "platform/system/Preferences.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/packs/CardPackController.h"
#include "table/screen/GameHUD.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

class CardPacks : public TableFixture {
protected:
    static store::CardPackController& Packs() { return *GameManager::CardPackController(); }
    static QString PictureOf(int id) { return Packs().GetCardSprite(id).Name(); }
    static CardPackPtr Pack(int id) {
        // The result of the search is dereferenced at once, so the id must be in the list, and the
        // online settings must have been loaded first.
        return *std::ranges::find(GameManager::OnlineGameSettings()->AllCardPacks(), id, &CardPackViewModel::DbId);
    }

    void Leave() {
        server.Player().LeaveRoom();
        WaitUntilGone("GameTable");
    }
};

TEST_F(CardPacks, TheChosenPackReturnsAtCardTablesOnlyAndOutlastsOfflinePlay) {
    Sit(GAME_TYPES::SOLO, 0);
    // Taken before the pack changes, so the check below proves that a card already made is
    // repainted, not just that later lookups differ.
    const Picture* face = Game().GetCard(7)->findChild<Picture*>();
    Packs().SetCardPack(Pack(1));
    Advance(0.1);
    EXPECT_EQ(face->GetSprite().Name(), "packs/iznik/7");

    Leave();
    Sit(GAME_TYPES::OKEY_CLASSIC, 3, {{"isPlaying", true}});
    EXPECT_EQ(PictureOf(105), "packs/ivory_tiles/52");
    // A negative id asks for the back of the card, at this table from the tile pack.
    EXPECT_EQ(PictureOf(-1), "packs/ivory_tiles/CardBack");
    Screenshot("table-okey-seats");
    Leave();
    Sit(GAME_TYPES::SOLO, 0);
    EXPECT_EQ(PictureOf(7), "packs/iznik/7");

    Leave();
    MenuManager::CloseAllMenus(Menus::GameTable, {}, GameHUD::Args{GAME_TYPES::SOLO, GAME_STATUSES::OFFLINE});
    EXPECT_EQ(PictureOf(7), "packs/classic/7");
    // Offline play shows the classic pack, yet the stored choice stays 1 and can return at the
    // next online table.
    EXPECT_EQ(Preferences::GetInt("lastSelectedCardPack"), 1);
}

TEST_F(CardPacks, ABoughtPackAppliesItselfAndRunsOut) {
    Sit(GAME_TYPES::SOLO, 0);
    Packs().SetCardPack(Pack(2));
    Advance(0.1);
    EXPECT_EQ(PictureOf(7), "packs/classic/7");

    // SetCardPack is not called again after this: the purchase under way and the arriving variable
    // must apply the pack between them. It ends 5000 ms from now, and 0.2 + 5.5 = 5.7 seconds pass
    // before the last check.
    Packs().BuyingCardPack = Pack(2);
    server.Player().SetVariables({{"special_card_packs", SFSObject{{"2", Clock::UtcMs() + 5000}}}});
    Advance(0.2);
    EXPECT_EQ(PictureOf(7), "packs/midnight/7");
    Advance(5.5);
    EXPECT_EQ(PictureOf(7), "packs/classic/7");
}

TEST_F(CardPacks, APackWithoutPicturesChangesNothing) {
    Sit(GAME_TYPES::SOLO, 0);
    // Starts empty, so a listener that was never called can't pass for one that was told false.
    std::optional<bool> outcome;
    Packs().OnCardDeckProgressComplete.AddListener(this, [&](bool hasDeck) { outcome = hasDeck; });
    Packs().SetCardPack(MakeResponse<CardPackViewModel>(SFSObject{{"dbId", 9}, {"assetBundleName", "../icons"}}));
    Advance(0.1);
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(Packs().IsChangeDeckInProgress());
    EXPECT_EQ(PictureOf(7), "packs/classic/7");
}

TEST_F(CardPacks, AChangeOfTheServersDefaultMovesThePlayerUnlessItWasDropped) {
    struct Case {
        int chosen, oldDefault, newDefault, expected;
    };
    SignIn();
    // A changed, nonzero default wins: 7 with 3 becoming 5 gives 5. A default dropped to 0 leaves
    // a different choice alone (7), but takes along a player who was on it (3 gives 0). An
    // unchanged default moves nobody.
    for (const Case& change :
         {Case{7, 3, 5, 5}, Case{7, 3, 0, 7}, Case{0, 0, 5, 5}, Case{3, 3, 0, 0}, Case{7, 5, 5, 7}}) {
        Preferences::SetInt("lastSelectedCardPack", change.chosen);
        Preferences::SetInt("forcedDefaultCardPack", change.oldDefault);
        SFSObject settings = server.fixtures.Get<SFSObject>("settings");
        server.Player().Push("setgamesettings", settings.Put("dcpi", change.newDefault));
        Advance(0.1);
        EXPECT_EQ(Packs().LastPackId(), change.expected);
        EXPECT_EQ(Preferences::GetInt("lastSelectedCardPack"), change.expected);
        EXPECT_EQ(Preferences::GetInt("forcedDefaultCardPack"), change.newDefault);
    }
}

}  // namespace
}  // namespace tessel
