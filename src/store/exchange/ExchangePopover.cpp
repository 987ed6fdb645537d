/*
 * Prepares and places a popover that offers a product for tessel money. SetPopover hands the offer
 * to the button group, picks the text by whether the product is still owned, and moves the popover
 * only when a position is given. While shown it listens for product exchanges, and any exchange
 * closes it if autoHide is set.
 */
#include "store/exchange/ExchangePopover.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel::store {

void ExchangePopover::SetPopover(const TesselExchangeButtonGroup::Args& groupArg,
                                 const std::optional<PositionArgs>& posArg) {
    tesselExchangeButtonGroup->Load(groupArg);
    const auto account = GameManager::Account();
    const bool isOwned = account && account->GetProductRemainingTime(groupArg.ProductType, groupArg.Id) > 0;
    // An owned product of type SPECIAL_CARD gives NEED_EXCHANGE_SPECIAL_CARD_EXTEND. Without an
    // account the product counts as not owned.
    const QString key = "NEED_EXCHANGE_" + EnumName(groupArg.ProductType) + (isOwned ? "_EXTEND" : "");
    descriptionLocalizationText->SetKeyAndParams(key, {});
    if (posArg) Place(*posArg);
}

void ExchangePopover::Place(const PositionArgs& place) {
    const bool isTop = place.Direction == POPOVER_DIRECTION::TOP;
    const float pivotY = place.Direction == POPOVER_DIRECTION::MIDDLE ? 0.5f : isTop ? 0 : 1;
    Scene::SetPivot(popover, {0.5f, pivotY});
    // Only the height follows the target; the popover keeps its own x.
    Scene::SetWorldPosition(popover, {Scene::WorldPosition(popover).x(), place.Position.y()});

    Scene::SetRotation(pointer, {0, 0, isTop ? 0.0f : 180.0f});
    Scene::SetAnchorPoint(pointer, {Scene::AnchorPoint(pointer).x(), isTop ? 1.0f : 0.0f});
    // Only x matters here: the next line keeps the resulting local x and sets the local y to 0.
    Scene::SetWorldPosition(pointer, {place.Position.x(), 0});
    Scene::SetPosition(pointer, {Scene::Position(pointer).x(), 0});
    Scene::SetActive(pointer, place.IsPointerActive);
}

void ExchangePopover::OnShow() {
    AudioManager::Play(SOUNDS::TOOLTIP);
    SFSObserver::Instance().OnProductExchange.AddListener(this, &ExchangePopover::OnProductExchange);
}

void ExchangePopover::OnHide() {
    SFSObserver::Instance().OnProductExchange.RemoveListener(this, &ExchangePopover::OnProductExchange);
}

void ExchangePopover::OnProductExchange() {
    if (autoHide) Hide();
}

}  // namespace tessel::store
