#include "ui/tooltip/UITooltip.h"

#include "app/localization/Localization.h"
#include "platform/scene/Pointer.h"
#include "platform/system/Preferences.h"

namespace tessel {

void UITooltip::SetText(const QString& text) {
    if (tmProComp) tmProComp->SetText(text);
    if (textComp) textComp->SetText(text);
}

void UITooltip::LocalizationTextSetKeyAndParams(const QString& key, const TextParams& parameters) {
    const Markup markup{Localization::GetText(key, parameters)};
    SetText(markup.ToPlain());
    if (tmProComp) tmProComp->SetMarkup(markup.text);
}

void UITooltip::Show(std::optional<float> waitTime, bool isForce, bool refreshAutoHideTime) {
    autoHideTime = waitTime.value_or(autoHideTime);
    if (isForce || !isOn) {
        isOn = hasJustShown = true;
        animator->SetTrigger(showAnimTrigger);
        RestartCountdown();
    } else if (refreshAutoHideTime) {
        RestartCountdown();
    }
}

void UITooltip::Hide(bool isForce) {
    if (!std::exchange(isOn, false) && !isForce) return;
    if (IsActiveInScene() && IsComponentEnabled()) animator->SetTrigger(hideAnimTrigger);
    OnHide.Execute();
}

void UITooltip::OnFrame() {
    // The press of a very quick tap is only seen after the click that showed the tooltip.
    if (std::exchange(hasJustShown, false) || !isOn) return;
    if (!Pointer::WasPressed() && !Pointer::WasBackPressed()) return;
    StopAllCoroutines();
    Hide();
}

void UITooltip::RestartCountdown() {
    StopAllCoroutines();
    if (autoHideTime > 0) StartCoroutine(HideAfter(autoHideTime));
}

Routine UITooltip::HideAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Hide();
}

void AutoShowUITooltip::OnActivated() {
    const int currentShowCount = Preferences::GetInt(tooltipKey);
    if (currentShowCount >= showCount) return;
    Preferences::SetInt(tooltipKey, currentShowCount + 1);
    tooltip->Show();
}

}  // namespace tessel
