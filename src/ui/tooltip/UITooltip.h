#pragma once

#include "app/localization/TextParam.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Label.h"

namespace tessel {

/// A bubble with a text, which hides after a time or at the next touch. It stays active; its clips show and hide it.
class UITooltip : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void SetText(const QString& text);
    void SetLocalizationText(const QString& key) { LocalizationTextSetKeyAndParams(key, {}); }
    void LocalizationTextSetKeyAndParams(const QString& key, const TextParams& parameters);

    /// `waitTime` replaces the hiding time, for later showings too.
    virtual void Show(std::optional<float> waitTime = {}, bool isForce = false, bool refreshAutoHideTime = false);
    void Hide(bool isForce = false);
    void ToggleState() { isOn ? Hide() : Show(); }
    bool IsOn() const { return isOn; }

    /// The bubble, for owners that place it.
    SCENE_OPTIONAL(QQuickItem, rect);
    Event<> OnHide;

protected:
    void OnFrame() override;
    void OnDeactivated() override { Hide(); }

    SCENE_REF(ClipAnimator, animator);
    SCENE_OPTIONAL(Label, textComp);
    SCENE_OPTIONAL(Label, tmProComp);
    SCENE_VALUE(QString, showAnimTrigger, "Show");
    SCENE_VALUE(QString, hideAnimTrigger, "Hide");
    /// Seconds; 0 waits for a touch.
    SCENE_VALUE(float, autoHideTime, 0);

private:
    void RestartCountdown();
    Routine HideAfter(float seconds);

    bool isOn = false;
    bool hasJustShown = false;
};

/// Shows a tooltip by itself, the first few times that it is activated on this device.
class AutoShowUITooltip : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, tooltipKey);
    SCENE_VALUE(int, showCount, 1);
    SCENE_REF(UITooltip, tooltip);

protected:
    void OnActivated() override;
};

}  // namespace tessel
