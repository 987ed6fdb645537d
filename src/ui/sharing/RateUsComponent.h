#pragma once

#include "platform/scene/SceneProperties.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Slider.h"
#include "platform/system/NamedEnum.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

/// The star rating: the stars and faces follow the slider or a face's tap, the send button reports the rating with
/// the player's words, and a rating the server finds good enough goes on to the store's review.
/// The panel is used once: after sending it stays locked.
class RateUsComponent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// One per star, in order.
    SCENE_LIST(QQuickItem, rateSelectedItems);
    /// Locked after sending; this node when the template names none.
    SCENE_OPTIONAL(SceneNode, canvasGroup);
    SCENE_OPTIONAL(InputField, messageInputField);
    /// A field that takes rich text, which is filtered before it is sent.
    SCENE_OPTIONAL(InputField, messageInputFieldTmp);
    SCENE_OPTIONAL(ClipAnimator, mainAnimator);
    /// Three, e.g. a sad, a plain and a happy face.
    SCENE_LIST(ClipAnimator, animators);
    SCENE_OPTIONAL(Slider, slider);
    SCENE_OPTIONAL(UIUpdaterByState, rateBtnStates);
    /// Where the panel is shown, for the server and the analytics.
    SCENE_VALUE(QString, place);

public:
    /// The trigger's name is the member's name.
    NESTED_ENUM(ANIMATOR_TRIGGERS, star1, star2, star3, star4, star5, off, on);

    /// From the slider, 0 to 1.
    void OnRatingClicked(float rate);
    /// From a face's button, 1 to 5.
    Q_INVOKABLE void OnEmojiClicked(int star);
    Q_INVOKABLE void OnRateBtnClicked();
    void ChangeRate(float rate);

    int RateValue() const { return rateValue; }
    bool IsRateOnStoreInProgress() const { return isRateOnStoreInProgress; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAppFocus(bool hasFocus) override;

private:
    SceneNode& Group() { return canvasGroup ? *canvasGroup : *this; }
    QString Message() const;

    int rateValue = 0;
    bool isRateOnStoreInProgress = false;
};

}  // namespace tessel
