#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/widgets/Sprite.h"
#include "platform/system/AssetCatalogue.h"
#include "protocol/products/CardPackViewModel.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::store {

/// Gives the tables their card and tile pictures, from the pack that the player chose or the built-in one.
class CardPackController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// The art folder of each pack type's built-in deck: `({CARD: "packs/classic", TILE: ...})`.
    SCENE_VALUE(QVariantMap, defaultDeckFolders);

public:
    using PACK_TYPE = tessel::PACK_TYPE;

    /// The pictures of one pack: 52 cards, or 53 tiles of which the last is the fake okey.
    struct CardDeck {
        bool IsValid(MAIN_GAME_TYPES gameType) const { return packType == GetPackTypeByGame(gameType); }

        std::vector<Sprite> cardSprites;
        Sprite cardBackSprite;
        int cardPackId = 0;
        PACK_TYPE packType = PACK_TYPE::CARD;
    };
    using DeckPtr = std::shared_ptr<const CardDeck>;

    static PACK_TYPE GetPackTypeByGame(MAIN_GAME_TYPES gameType) { return tessel::GetPackTypeByGame(gameType); }
    static MAIN_GAME_TYPES CurrentGameType();
    static PACK_TYPE CurrentPackType() { return GetPackTypeByGame(CurrentGameType()); }

    /// -1 gives the back. So does an id that the deck lacks, which is logged.
    Sprite GetCardSprite(int id) const;
    DeckPtr CurrentDeck() const { return currentDeck ? currentDeck : DefaultDeck(); }
    DeckPtr DefaultDeck() const;
    bool IsChangeDeckInProgress() const { return isChangeDeckInProgress; }

    /// The player's pack for the current game. Reading it follows a change of the server's default.
    int LastPackId();
    /// Null, or a pack that the player may not use here, gives the default deck.
    void SetCardPack(const CardPackPtr& cardPack);

    /// True when a change ended with a deck.
    Event<bool> OnCardDeckProgressComplete;
    /// Applied as soon as the server grants it.
    CardPackPtr BuyingCardPack;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void SetLastPackId(int id);
    void SetDefaultDeck() { FinalizeSetDeck(DefaultDeck()); }
    void OnPackLoaded(const CardPackViewModel& cardPack, const AssetCatalogue::Assets& assets);
    void FinalizeSetDeck(const DeckPtr& deck);
    void OnGameTypeChanged();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& e);

    std::vector<DeckPtr> defaultDecks;
    QHash<QString, DeckPtr> cachedDecks;
    DeckPtr currentDeck;
    bool isChangeDeckInProgress = false;
    bool arePacksListed = false;
    /// Counts down the time for which the current pack is owned.
    Timer cardPackTimer;
};

}  // namespace tessel::store
