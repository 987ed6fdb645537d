/*
 * Keeps a pooled card's look in step with its id, flags and tilt: SetId, SetHideId, a turn and a
 * deck change all lead to UpdateCardImage, which alone picks the sprite. Reset readies a card for
 * use, and OnDeactivated takes it out of the game's cards in use. A card can be touched only while
 * it is both on screen and raycastable.
 */
#include "table/cards/CardActor.h"

#include <cmath>

#include "app/GameManager.h"
#include "offline/rules/Card.h"
#include "store/packs/CardPackController.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {

void CardActor::OnCreated() {
    currentConfig = configs.value(0);
    connect(this, &SceneNode::tilted, this, &CardActor::UpdateCardImage);
    if (auto* packs = GameManager::CardPackController()) {
        packs->OnCardDeckProgressComplete.AddListener(this, &CardActor::OnCardDeckUpdate);
    }
}

void CardActor::OnDeactivated() {
    // Comes before the id is cleared, so that the onFinish of a move cut short here still sees the
    // card's id.
    KillSequence();
    if (TurnBasedGame* game = GamePlayControl::CurrentGame()) game->RemoveCardInUse(this);
    id = CARD_BACK;
}

void CardActor::Refuse() {
    constexpr float seconds = 0.28f;
    constexpr float degrees = 7;
    ++refusalCount;
    refusal.Kill();
    refusal = Tweens::Value(this, 0, 1, seconds, [face = QPointer(cardImage)](float t) {
        // Three full swings that die away: at t = 0.25 the sine is -1 and the face stands at -5.25
        // degrees, at t = 1 it is level again. The QPointer covers a picture destroyed during the
        // wobble.
        if (face) face->setRotation(degrees * (1 - t) * std::sin(t * 3 * 2 * float(M_PI)));
    });
}

void CardActor::Reset(QQuickItem* cardsParent) {
    // Must precede the clearing of the callbacks: a move still running gets its onFinish here, and
    // only what is left after that is dropped.
    KillSequence();
    refusal.Kill();
    cardImage->setRotation(0);
    // What an interrupted move left behind belongs to another round.
    onStart = onComplete = onFinish = nullptr;
    lastMoveArgs.reset();

    CanPlay = IsPistiCard = IsBluffCard = hideId = false;
    MoveUpOnSelected = true;
    UsedPlayerId = 0;

    UseConfigOfGame();
    SetParent(cardsParent);
    SetScale(1);
    FlipOver(false);
    SetId(CARD_BACK);
    SetHighlight(HIGHLIHTS::DEFAULT);
    SetIsOnScreen(true);
    SetIsRaycastable(false);
    SetIsPreserveAspect(false);
    SetIsNewCard(false);
}

void CardActor::UseConfigOfGame() {
    const QString family = EnumName(GamePlayControl::CurrentMainGameType());
    const auto fitting = std::ranges::find_if(configs, [&](auto* config) { return config->games.contains(family); });
    // With no entry for the current family, the card keeps the config and size it had.
    if (fitting == configs.end()) return;
    currentConfig = *fitting;
    setSize(currentConfig->size);
}

void CardActor::SetId(int value) {
    id = value;
    SetUseLoading(false);
    UpdateCardImage();
}

void CardActor::SetHideId(bool isHidden) {
    hideId = isHidden;
    UpdateCardImage();
}

void CardActor::UpdateCardImage() {
    auto* packs = GameManager::CardPackController();
    const bool isBack = hideId || ShowsBack() || id == CARD_BACK;
    // The backs fly turning to the other seats in every deal, many at once.
    cardImage->SetDrawsTurnedFlat(isBack);
    if (packs) cardImage->SetSprite(packs->GetCardSprite(isBack ? CARD_BACK : id));
}

void CardActor::OnCardDeckUpdate(bool isChanged) {
    if (isChanged) UpdateCardImage();
}

void CardActor::SetHighlight(HIGHLIHTS value) {
    highlight = value;
    const auto entry = std::ranges::find(highlightColors, value, &CardHighlight::colorName);
    // A highlight without an entry is remembered but leaves the look as it was.
    if (entry == highlightColors.end()) return;

    const CardHighlight& look = **entry;
    SetIconState(EnumName(look.iconState));
    SetMarkColor(look.markColor);
    SetFilterColor(look.filterColor);
    cardImage->SetColor(look.backColor);
    // Brings back a card that a move has faded, which is how Reset makes a pooled card opaque
    // again.
    SetAlpha(1);
}

void CardActor::SetIsOnScreen(bool value) {
    isOnScreen = value;
    cardImage->SetActive(isOnScreen);
    SetTouchable(isOnScreen && isRaycastable);
    if (!isOnScreen) SetIconState(EnumName(ICON_STATE::EMPTY));
}

void CardActor::SetIsRaycastable(bool value) {
    isRaycastable = value;
    SetTouchable(isOnScreen && isRaycastable);
}

void CardActor::SetUseLoading(bool isWaiting) {
    loading.Stop();
    Scene::SetActive(loadingObj, false);
    if (isWaiting) loading = StartCoroutine(ShowLoadingCoroutine());
}

Routine CardActor::ShowLoadingCoroutine() {
    co_await WaitRealSeconds(0.5);
    // Looks at the id only after the wait. SetId stops this routine and hides the spinner, so an
    // id that arrives in time never shows one.
    Scene::SetActive(loadingObj, id == CARD_BACK);
}

void CardActor::SetStartPlacement(const IGamePlacement& placement) {
    JumpTo(MoveArgs(placement));
}

void CardActor::FlipOver(bool isBack) {
    SetRotationImmediately({Scene::WorldRotation(this).x(), 0, isBack ? 180.f : 0.f});
}

CardActors CardActorUtils::OrderBySuit(CardActors cards) {
    using namespace offline::Card;
    std::ranges::stable_sort(cards, {}, [](const CardActor* card) {
        // The negated value puts high cards first within a suit; the stable sort keeps equal cards
        // in their given order.
        return std::pair(GetCardOrder(getSuitIdOfCard(card->Id())), -cardValue(card->Id()));
    });
    return cards;
}

std::vector<int> CardActorUtils::Ids(const CardActors& cards) {
    std::vector<int> ids;
    for (const CardActor* card : cards) ids.push_back(card->Id());
    return ids;
}

}  // namespace tessel
