#include "ui/themes/ThemeElement.h"

#include "app/GameManager.h"
#include "platform/scene/Templates.h"
#include "protocol/settings/ClientThemeViewModel.h"
#include "ui/themes/ThemeController.h"

namespace tessel {

void SwapItem::SwapTheme(const ClientThemeViewModel& theme) {
    const auto art = theme.IsDefault() ? std::nullopt : theme.GetAssetFromBundle<QImage>(EnumName(objectType));
    Scene::Destroy(themeObject);
    themeObject = art ? MakeStandIn(*art) : nullptr;
    Scene::SetActive(item, !art);
}

Picture* SwapItem::MakeStandIn(const QImage& art) const {
    auto* picture = Instantiate<Picture>("Prefabs/ThemeStandIn", item->parentItem());
    picture->setProperty("original", QVariant::fromValue(item));
    picture->SetSprite(Sprite(art));
    picture->SetTouchable(item->property("touchable").toBool());
    picture->stackBefore(item);
    return picture;
}

void ThemeElement::OnStarted() {
    ThemeController* controller = GameManager::ThemeController();
    if (!controller) return;
    ThemeChange(*controller->CurrentTheme());
    controller->onThemeChange.AddListener(this, &ThemeElement::ThemeChange);
}

void ThemeElement::ThemeChange(const ClientThemeViewModel& theme) {
    if (!theme.IsReady()) return;
    for (SwapItem* item : items) item->SwapTheme(theme);
}

}  // namespace tessel
