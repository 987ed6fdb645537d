#include "ui/header/IAPBtnFeature.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/utils/SceneUtils.h"
#include "app/utils/StringUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/layout/Placer.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/utils/ProductStringUtils.h"

#include <QQuickWindow>

namespace tessel {
namespace {

/// What shows on the screen, fully drawn: a part faded out, as a flash between two changes, shows nothing.
QList<const QQuickItem*> ShownParts(const QQuickItem* root) {
    QList<const QQuickItem*> shown;
    const std::function<void(const QQuickItem*, double)> walk = [&](const QQuickItem* item, double opacity) {
        opacity *= item->opacity();
        if (!item->isVisible() || opacity <= 0.05) return;
        if (opacity > 0.95) shown.append(item);
        for (const QQuickItem* child : item->childItems()) walk(child, opacity);
    };
    walk(root, 1);
    return shown;
}

/// A part by its name, or by what holds it where it has none.
QString NameOf(const QQuickItem* item) {
    if (!item->objectName().isEmpty()) return item->objectName();
    for (const QQuickItem* holder = item->parentItem(); holder; holder = holder->parentItem()) {
        if (!holder->objectName().isEmpty()) return "a part of " + holder->objectName();
    }
    return "a part of the screen";
}

}  // namespace

void IAPBtnFeature::OnActivated() {
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &IAPBtnFeature::OnUserVariablesUpdate);
    // The header stays on screen under the settings, and each language groups the thousands its own way.
    listening.Add(Localization::OnLanguageCodeChangeEvent(), this, &IAPBtnFeature::ShowCurrentBalance);
    UpdateUserAmount();
}

void IAPBtnFeature::ShowCurrentBalance() {
    UpdateUserAmount(currentBalance, false);
}

qint64 IAPBtnFeature::CurrentAmount() const {
    const auto account = GameManager::Account();
    if (!account) return 0;
    return currentType == TYPE::CHIP ? account->Chip() : account->TesselMoney();
}

QString IAPBtnFeature::CurrentVariableName() const {
    return currentType == TYPE::CHIP ? UserVariableNames::COIN : UserVariableNames::TESSEL_MONEY;
}

void IAPBtnFeature::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!autoUpdate || !update.IsMine() || !update.changedVars.contains(CurrentVariableName())) return;
    if (CurrentAmount() != currentBalance) UpdateUserAmount(CurrentAmount(), true);
}

void IAPBtnFeature::UpdateUserAmount(qint64 newBalance, bool playAnim) {
    // An earlier count would go on to write its own, older amount.
    counting.Stop();
    const qint64 oldBalance = std::exchange(currentBalance, newBalance);
    if (chipStringFormat == CHIP_STRING_FORMAT::SHORT) {
        chipsText->SetText(ToShortString(newBalance));
    } else if (playAnim && useCounterAnim && IsActiveInScene()) {
        const auto show = [this](qint64 value, qint64) { chipsText->SetText(ToLongString(value)); };
        counting = StartCoroutine(EnumerableUtils::CountTo(oldBalance, newBalance - oldBalance, show));
    } else {
        chipsText->SetText(ToLongString(newBalance));
    }
    if (!playAnim || !chipUpdateText) return;
    AnimateChip(oldBalance, newBalance, chipUpdateText);
    PlaceFlash();
}

QRectF IAPBtnFeature::PlateAt(QPointF at) const {
    // Its plate reaches past its figures, and it drifts a little while it shows.
    const double from = chipUpdateText->property("driftFrom").toDouble();
    const double to = chipUpdateText->property("driftTo").toDouble();
    const double topInset = chipUpdateText->property("plateTopInset").toDouble();
    const double bottomInset = chipUpdateText->property("plateBottomInset").toDouble();
    const QRectF local(at.x() - plateReach, at.y() + std::min(from, to) + topInset,
                       chipUpdateText->width() + 2 * plateReach,
                       chipUpdateText->height() - topInset - bottomInset + std::abs(to - from));
    return mapRectToScene(local);
}

void IAPBtnFeature::KeepInSight(Placer& placer) const {
    // What the screen of its header shows, or the drawing layer that holds it outside a screen; a screen beneath it
    // lies hidden.
    const QQuickItem* screen = this;
    const QQuickItem* canvas = Stage::Current().Canvas();
    while (screen->parentItem() && screen->parentItem() != canvas && !qobject_cast<const BaseOfMenu*>(screen))
        screen = screen->parentItem();
    const double screenArea = placer.Screen().width() * placer.Screen().height();
    for (const QQuickItem* item : ShownParts(screen)) {
        if (item == this || isAncestorOf(item)) continue;
        const QRectF bounds = item->mapRectToScene(item->boundingRect());
        if (const auto* label = qobject_cast<const Label*>(item)) {
            if (!label->Text().trimmed().isEmpty()) placer.Keep(label->Text(), bounds);
        } else if (qobject_cast<const Button*>(item)) {
            // A button over the whole screen is the backdrop that an open list closes on, with nothing to read.
            if (!bounds.contains(placer.Screen())) placer.Keep(NameOf(item), bounds);
        } else if (qobject_cast<const Picture*>(item) && bounds.width() * bounds.height() < screenArea / 4) {
            placer.Keep(NameOf(item), bounds);
        }
    }
}

void IAPBtnFeature::PlaceFlash() {
    QQuickWindow* shownIn = window();
    if (!shownIn || chipUpdateText->parentItem() != this) return;
    Scene::ForceLayout(chipUpdateText);
    // Its home hangs under the pill, under its amount. Where that covers what the page shows, it stands beside the
    // pill, its own gap away, and nowhere else: a change that shows far from its balance reads as another's.
    const QPointF home((width() - chipUpdateText->width()) / 2, height());
    Placer placer({0, 0, double(shownIn->width()), double(shownIn->height())}, 2);
    KeepInSight(placer);
    placer.Offer({.forms = {{.stances = {{.body = PlateAt(home), .kind = "under the pill"}},
                             .leeway = Placer::Floater::Form::Leeway::None(),
                             .isOnGrid = false}},
                  .targets = {mapRectToScene(boundingRect())},
                  .besideGap = flashGap,
                  .mostNudges = 0});
    const Placer::Placement placement = placer.Best();
    chipUpdateText->setPosition(mapFromScene(mapToScene(home) + placement.place.anchor));
    placedKind = placement.place.kind;
    // The journeys' pictures read the flash where they show it: the header, or the screen under it, may move on.
    Placements::Watch(objectName() + "/BalanceFlash", [feature = QPointer<const IAPBtnFeature>(this)] {
        return feature ? feature->FlashPlacedNow() : std::nullopt;
    });
}

std::optional<Placer::Placement> IAPBtnFeature::FlashPlacedNow() const {
    QQuickWindow* shownIn = window();
    if (!shownIn || !chipUpdateText || chipUpdateText->parentItem() != this || !chipUpdateText->isVisible() ||
        chipUpdateText->opacity() <= 0)
        return std::nullopt;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0) return std::nullopt;
    }
    Placer placer({0, 0, double(shownIn->width()), double(shownIn->height())}, 2);
    const QPointF at = chipUpdateText->position();
    placer.Try({.body = PlateAt(at), .anchor = at, .kind = placedKind});
    KeepInSight(placer);
    return placer.Best();
}

QString IAPBtnFeature::ToShortString(qint64 value) const {
    return ProductStringUtils::ChipShortToString(value, currentType == TYPE::CHIP);
}

QString IAPBtnFeature::ToLongString(qint64 value) const {
    return currentType == TYPE::CHIP ? ProductStringUtils::ChipToString(value) : StringUtils::ToDotNumber(value);
}

void IAPBtnFeature::AnimateChip(qint64 currentBalance, qint64 newBalance, Label* chipUpdateText) {
    const qint64 change = newBalance - currentBalance;
    if (change == 0) return;
    if (auto* animator = chipUpdateText->findChild<ClipAnimator*>()) animator->SetTrigger("Play");
    chipUpdateText->SetColor(change > 0 ? Qt::green : Qt::red);
    chipUpdateText->SetText((change > 0 ? "+" : "-") + StringUtils::ToDotNumber(std::abs(change)));
}

}  // namespace tessel
