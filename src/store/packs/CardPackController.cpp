/*
 * Keeps the deck whose sprites are drawn and changes it when the player, the game type or the
 * account calls for it. SetCardPack takes a pack from the cache or loads its assets, and both ways
 * end in FinalizeSetDeck, which stores the choice, starts the ownership countdown and tells the
 * listeners. Packs that cannot be used lead to the default deck. One flag, isChangeDeckInProgress,
 * allows a single change at a time.
 */
#include "store/packs/CardPackController.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "table/game/GamePlayControl.h"

namespace tessel::store {
namespace {

using CardDeck = CardPackController::CardDeck;

constexpr int cardFaces = 52;
constexpr int tileFaces = 53;
const QString artFolder = ":/assets/art/";
const QString forcedDefaultKey = "forcedDefaultCardPack";

// Tiles and cards have separate keys, so choosing a tile pack leaves the chosen card pack as it
// was.
QString LastPackKey() {
    return CardPackController::CurrentPackType() == PACK_TYPE::TILE ? "lastSelectedTilePack" : "lastSelectedCardPack";
}

/// Offline nothing is known about packs, and what is stored must survive until the next sign-in.
bool KnowsPacks() {
    return !GameManager::IsOffline() && GameManager::OnlineGameSettings() && GameManager::Account();
}

/// Null when a face or the back is missing.
CardPackController::DeckPtr BuildDeck(int id, PACK_TYPE type,
                                      const std::function<Sprite(const QString&)>& spriteNamed) {
    CardDeck deck{.cardBackSprite = spriteNamed("CardBack"), .cardPackId = id, .packType = type};
    const int faces = type == PACK_TYPE::TILE ? tileFaces : cardFaces;
    // Faces are looked up by number: "0" to "51" for cards, "0" to "52" for tiles.
    for (int face = 0; face < faces; ++face) deck.cardSprites.push_back(spriteNamed(QString::number(face)));
    const bool isComplete = deck.cardBackSprite && std::ranges::none_of(deck.cardSprites, &Sprite::IsNull);
    return isComplete ? std::make_shared<const CardDeck>(std::move(deck)) : nullptr;
}

/// The app's own art stays a drawing, so that it is sharp at every size.
Sprite SpriteOf(const CatalogueAsset& asset) {
    const QLatin1String suffix(".svg");
    // Own art is passed on as a name without folder and suffix: ":/assets/art/packs/a/7.svg"
    // becomes "packs/a/7".
    const bool isOwnArt = asset.path.startsWith(artFolder) && asset.path.endsWith(suffix);
    return isOwnArt ? Sprite(asset.path.mid(artFolder.size()).chopped(suffix.size())) : Sprite(QImage(asset.path));
}

}  // namespace

MAIN_GAME_TYPES CardPackController::CurrentGameType() {
    return GamePlayControl::CurrentMainGameType();
}

void CardPackController::OnCreated() {
    // Fails at creation, not in the middle of a game, if the pack type of some game family has no
    // default folder.
    for (const MAIN_GAME_TYPES family : EnumValues<MAIN_GAME_TYPES>()) {
        if (!defaultDeckFolders.contains(EnumName(GetPackTypeByGame(family)))) {
            throw Error(EnumName(family) + " not in defaults !");
        }
    }
    // DefaultDeck uses the pack type's value as an index, so there must be one entry per type, in
    // the order of their values.
    for (const PACK_TYPE type : EnumValues<PACK_TYPE>()) {
        const QString folder = defaultDeckFolders.value(EnumName(type)).toString();
        defaultDecks.push_back(BuildDeck(0, type, [&](const QString& name) { return Sprite(folder + '/' + name); }));
    }
}

void CardPackController::OnStarted() {
    // When the owned time of the current pack ends, play goes on with the default deck.
    cardPackTimer.SetOnTimeOver([this](Timer&) { SetDefaultDeck(); });
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnLogout.AddListener(this, [this] { cardPackTimer.Stop(); });
    hub.OnUserVariablesUpdate.AddListener(this, &CardPackController::OnUserVariablesUpdate);
    GamePlayControl::onGameTypeChanged().AddListener(this, &CardPackController::OnGameTypeChanged);
}

CardPackController::DeckPtr CardPackController::DefaultDeck() const {
    return defaultDecks.at(size_t(CurrentPackType()));
}

Sprite CardPackController::GetCardSprite(int id) const {
    // While a tile pack loads, or after it failed, the current deck may still be one of cards.
    const DeckPtr deck = CurrentDeck()->IsValid(CurrentGameType()) ? CurrentDeck() : DefaultDeck();
    // Tile ids repeat the faces: 60 gives 60 % 53 = 7. The id -1 stays -1, as the remainder keeps
    // the sign.
    const int face = deck->packType == PACK_TYPE::TILE ? id % tileFaces : id;
    if (face >= 0 && face < std::ssize(deck->cardSprites)) return deck->cardSprites[face];
    // The id -1 asks for the back. Other ids outside the deck are logged and show the back too.
    if (face != -1) Log::Error(QString("No card has the id %1").arg(id));
    return deck->cardBackSprite;
}

int CardPackController::LastPackId() {
    if (!KnowsPacks()) return 0;
    const int last = Preferences::GetInt(LastPackKey());
    const int newDefault = GameManager::OnlineGameSettings()->DefaultCardPackId();
    const int oldDefault = Preferences::GetInt(forcedDefaultKey);
    if (newDefault == oldDefault) return last;

    // Stored before the decision, so each change of the server's default is dealt with once.
    Preferences::SetInt(forcedDefaultKey, newDefault);
    // With an old default of 5 and a stored pack 3, a new default of 8 replaces the 3, while a new
    // default of 0 leaves it. A stored 5 follows the default in both cases.
    const bool followsDefault = last == oldDefault || oldDefault == 0 || (newDefault > 0 && oldDefault > 0);
    if (!followsDefault) return last;
    SetLastPackId(newDefault);
    return newDefault;
}

void CardPackController::SetLastPackId(int id) {
    if (KnowsPacks()) Preferences::SetInt(LastPackKey(), id);
}

void CardPackController::OnGameTypeChanged() {
    const int wanted = LastPackId();
    // Spares a reload when the deck already fits the game and is the wanted one.
    if (CurrentDeck()->IsValid(CurrentGameType()) && CurrentDeck()->cardPackId == wanted) return;
    if (!KnowsPacks()) return SetDefaultDeck();

    const std::vector<CardPackPtr> packs = GameManager::OnlineGameSettings()->CardPacks(CurrentGameType());
    const auto pack = std::ranges::find(packs, wanted, &CardPackViewModel::DbId);
    // A pack missing from the settings is passed as null, which SetCardPack answers with the
    // default deck.
    SetCardPack(pack != packs.end() ? *pack : nullptr);
}

void CardPackController::SetCardPack(const CardPackPtr& cardPack) {
    const bool isUsable = cardPack && !cardPack->IsLocalPack() && !cardPack->UserMustPurchase() &&
                          cardPack->PackType() == CurrentPackType();
    if (!isUsable) return SetDefaultDeck();
    // A request made while another change runs is dropped, not queued. FinalizeSetDeck clears the
    // flag.
    if (std::exchange(isChangeDeckInProgress, true)) return;
    // A cached deck is in place, and the listeners told, before this call returns.
    if (const DeckPtr cached = cachedDecks.value(cardPack->AssetBundleName())) return FinalizeSetDeck(cached);

    if (!std::exchange(arePacksListed, true)) AssetCatalogue::AddFolder(artFolder + "packs");
    AssetCatalogue::Load(cardPack->AssetBundleName(), this,
                         [this, cardPack](const AssetCatalogue::Assets& assets) { OnPackLoaded(*cardPack, assets); });
}

void CardPackController::OnPackLoaded(const CardPackViewModel& cardPack, const AssetCatalogue::Assets& assets) {
    const DeckPtr deck = BuildDeck(cardPack.DbId(), cardPack.PackType(), [&](const QString& name) {
        const auto asset = std::ranges::find(assets, name, &CatalogueAsset::name);
        return asset != assets.end() ? SpriteOf(*asset) : Sprite();
    });
    // Only complete decks are cached, so a pack that failed is loaded again at the next try.
    if (deck) cachedDecks.insert(cardPack.AssetBundleName(), deck);
    FinalizeSetDeck(deck);
}

void CardPackController::FinalizeSetDeck(const DeckPtr& deck) {
    // Cleared before the listeners run, so one of them can start the next change.
    isChangeDeckInProgress = false;
    // On failure the current deck and the stored choice stay as they are.
    if (!deck) return OnCardDeckProgressComplete.Execute(false);
    // The game may have changed while the pack was loading.
    if (!deck->IsValid(CurrentGameType())) return;

    currentDeck = deck;
    SetLastPackId(deck->cardPackId);
    // Ends the countdown of the previous pack, which would otherwise take the new deck away. A
    // pack without owned time starts none.
    cardPackTimer.Stop();
    const qint64 ownedMs =
        KnowsPacks() ? GameManager::Account()->GetProductRemainingTime(PRODUCT_TYPES::SPECIAL_CARD, deck->cardPackId)
                     : 0;
    if (ownedMs > 0) cardPackTimer.Start(double(ownedMs));
    OnCardDeckProgressComplete.Execute(true);
}

void CardPackController::OnUserVariablesUpdate(const UserVariableUpdateViewModel& e) {
    if (!BuyingCardPack || !KnowsPacks() || !e.user || !e.user->IsItMe()) return;
    if (!e.changedVars.contains(UserVariableNames::SPECIAL_CARD_PACKS)) return;
    // Waits until the account really lists the pack; until then BuyingCardPack is kept for a later
    // update.
    if (!GameManager::Account()->CardPacks().contains(BuyingCardPack->DbId())) return;
    // Emptied as it is handed over, so later updates do not select the same pack again.
    SetCardPack(std::exchange(BuyingCardPack, nullptr));
}

}  // namespace tessel::store
