/*
 * Queues toasts and shows them one after another through a single panel. The static calls build an
 * Args and pass it to AddNotification(), which merges it by id or appends it and tries to show the
 * next. ShowCurrent() plays the sound, shows the panel, waits and hides; once the panel is gone,
 * OnHidden() erases the toast, runs its callback and starts the next. currentNotification points
 * into the list, which works because std::list keeps its elements in place while others come and
 * go.
 */
#include "app/toasts/InGameNotification.h"

#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/utils/EventUtils.h"
#include "app/utils/StringUtils.h"
#include "platform/scene/Stage.h"

namespace tessel {
namespace {

InGameNotification::Args Localized(const QString& key, const QString& id, const TextParams& parameters = {}) {
    return InGameNotification::Args(Markup{Localization::GetText(key, parameters)}, id);
}

}  // namespace

InGameNotification::Args::Args(const TextParam& text, QString uniqeId)
    : text{text.AsMarkup().value_or(QString())}, uniqeId(std::move(uniqeId)) {}

QString InGameNotification::Args::ToString() const {
    return QString("[NotificationArgs: Priority=%1, Text=%2, ShowTime=%3, UniqeId=%4]")
        .arg(QString::number(priority), text.text, QString::number(showTime), uniqeId);
}

void InGameNotification::OnCreated() {
    infoNotificationController->SetParent(Stage::Current().Layer("Overlay"));
}

void InGameNotification::AddWithLocalization(const QString& localizationKey, const QString& uniqueId) {
    AddNotification(Localized(localizationKey, uniqueId));
}

void InGameNotification::AddWithLocalization(const QString& localizationKey, const TextParams& parameters) {
    AddNotification(Localized(localizationKey, {}, parameters));
}

void InGameNotification::AddWithLocalization(const QString& localizationKey,
                                             std::initializer_list<TextParam> parameters) {
    AddWithLocalization(localizationKey, TextParams(parameters));
}

void InGameNotification::AddWithLocalizationUnique(const QString& localizationKey, SOUNDS soundName,
                                                   const TextParams& parameters) {
    // Set before the toast is added, since adding may show it at once. If the toast only merges,
    // the sound stays pending until ShowCurrent() next takes it and restores the default.
    if (Instance()) Instance()->currentSound = soundName;
    AddNotification(Localized(localizationKey, localizationKey, parameters));
}

void InGameNotification::AddWithLocalizationUnique(const QString& localizationKey, int showTime) {
    Args toast = Localized(localizationKey, localizationKey);
    toast.showTime = float(showTime);
    AddNotification(std::move(toast));
}

void InGameNotification::AddNotification(Args arg) {
    InGameNotification* queue = Instance();
    if (!queue) return;
    // The toast on screen is still in the list, so a duplicate of it merges too and is not shown
    // again. The newcomer's priority, show time and callback are dropped.
    if (Args* queued = arg.uniqeId.isEmpty() ? nullptr : queue->FindById(arg.uniqeId)) {
        queued->text = arg.text;
        return;
    }
    queue->notificationList.push_back(std::move(arg));
    queue->ShowNewNotification();
}

void InGameNotification::RemoveNotificationByUniqeId(const QString& uniqeId) {
    if (Instance()) Instance()->Remove(Instance()->FindById(uniqeId));
}

void InGameNotification::HideCurrentNotification() {
    if (Instance()) Instance()->Remove(Instance()->currentNotification);
}

InGameNotification::Args* InGameNotification::FindById(const QString& uniqeId) {
    const auto found = std::ranges::find(notificationList, uniqeId, &Args::uniqeId);
    return found == notificationList.end() ? nullptr : &*found;
}

void InGameNotification::Remove(const Args* toast) {
    // The toast on screen is not erased here: Hide() leads to OnHidden(), which does that after
    // the slide. A null toast matches no entry and removes nothing.
    if (toast && toast == currentNotification) {
        showing.Stop();
        Hide();
    } else {
        notificationList.remove_if([toast](const Args& queued) { return &queued == toast; });
    }
}

void InGameNotification::ShowNewNotification() {
    if (currentNotification || notificationList.empty()) return;
    // Among equals max_element returns the first, so priorities 1, 3, 3 show the earlier 3 and
    // ties keep their queue order.
    currentNotification = &*std::ranges::max_element(notificationList, {}, &Args::priority);
    showing = StartCoroutine(ShowCurrent());
}

Routine InGameNotification::ShowCurrent() {
    AudioManager::Play(std::exchange(currentSound, defaultSound));
    infoNotificationController->Show({StringUtils::GetFilteredInput(currentNotification->text.text)});
    co_await WaitSeconds(currentNotification->showTime);
    Hide();
}

void InGameNotification::Hide() {
    // A second request while the panel is leaving is ignored, so OnHidden() runs once for each
    // toast.
    if (std::exchange(isHiding, true)) return;
    infoNotificationController->Hide(Guarded(this, [this] { OnHidden(); }));
}

void InGameNotification::OnHidden() {
    isHiding = false;
    // Copied out because Remove() destroys the Args that holds it.
    const Callback onShowComplete = currentNotification->onShowComplete;
    // Clearing the pointer first sends Remove() down its erasing branch instead of back into
    // Hide().
    Remove(std::exchange(currentNotification, nullptr));
    // With no current toast, one that the callback adds can start showing right away; the call
    // below then finds the place taken and returns.
    EventUtils::FireEventInTryCatch(onShowComplete);
    ShowNewNotification();
}

}  // namespace tessel
