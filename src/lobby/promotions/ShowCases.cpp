/*
 * Finds a show case's templates by name and builds its banner, with a pop-up as well for a
 * product. Load must run before Inst, which uses the templates that Load stored.
 */
#include "lobby/promotions/ShowCases.h"

#include "platform/scene/Templates.h"
#include "protocol/products/MarketSettingsViewModel.h"

namespace tessel::lobby {

QQmlComponent* ShowCaseBaseItem::FindTemplate(const QString& key) {
    // Only what follows the last slash counts: "a/b/spring_popup" looks up
    // "ShowCases/spring_popup".
    return Templates::Find("ShowCases/" + key.section('/', -1));
}

void ShowCaseBaseItem::Inst() {
    highlightComp = Instantiate<MainMenuHighlightBase>(highlightTemplate, parentOfHighlight);
}

PromotionItem::PromotionItem(std::shared_ptr<ProductViewModel> product, Callback onTimeOver,
                             QQuickItem* parentOfHighlight, QQuickItem* parentOfPopup)
    : ShowCaseBaseItem(parentOfHighlight, product->Asset()),
      product(std::move(product)),
      onTimeOver(std::move(onTimeOver)),
      parentOfPopup(parentOfPopup) {}

void PromotionItem::Load() {
    ShowCaseBaseItem::Load();
    popupTemplate = FindTemplate(AssetName() + "_popup");
}

void PromotionItem::Inst() {
    // Made before the banner, which needs a pointer to it for its click.
    popupComp = Instantiate<PromotionPopup>(popupTemplate, parentOfPopup, false);
    popupComp->SetArgs(product, false);
    ShowCaseBaseItem::Inst();
    Require(qobject_cast<PromotionHighlight*>(Highlight()), "The offer's banner")
        ->SetArgs(product, popupComp, onTimeOver);
}

void PromotionItem::DestroyAssets() {
    ShowCaseBaseItem::DestroyAssets();
    Scene::Destroy(popupComp);
}

}  // namespace tessel::lobby
