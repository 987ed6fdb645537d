#include "app/toasts/InfoNotificationController.h"

#include "app/localization/Localization.h"
#include "platform/scene/animation/Tween.h"

namespace tessel {
namespace {

constexpr float slideSeconds = 0.5f;

}  // namespace

void InfoNotificationController::OnCreated() {
    HideImmediatelly();
}

void InfoNotificationController::Show(const Markup& text, float autoHideTime) {
    SetActive(true);
    notificationText->SetMarkup(text.text);
    Tweens::KillAll(this);
    Tweens::Move(this, QVector2D(showPos), slideSeconds);
    if (autoHideTime <= 0) return;
    autoHide.Stop();
    autoHide = StartCoroutine(AutoHide(autoHideTime));
}

void InfoNotificationController::ShowWithLocalizationKey(const QString& key, float autoHideTime) {
    Show({Localization::GetText(key)}, autoHideTime);
}

Routine InfoNotificationController::AutoHide(float seconds) {
    co_await WaitSeconds(seconds);
    Hide();
}

void InfoNotificationController::Hide(Callback onHide) {
    Tweens::KillAll(this);
    Tweens::Move(this, QVector2D(hidePos), slideSeconds).OnComplete([this, onHide = std::move(onHide)] {
        SetActive(false);
        if (onHide) onHide();
    });
}

void InfoNotificationController::HideImmediatelly() {
    Tweens::KillAll(this);
    SetActive(false);
    SetPosition(QVector2D(hidePos));
}

}  // namespace tessel
