/*
 * Declares a checklist line with an optional check mark, which the code tab also reads back to
 * decide whether a code may be sent.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::rewards {

/// One line of the invite code's checklist.
class CashoutInfo : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, iconImage);
    SCENE_REF(LocalizationText, infoText);
    SCENE_REF(ClipAnimator, animator);
    SCENE_VALUE(QString, checkedSprite);
    SCENE_VALUE(QString, notCheckedSprite);
    SCENE_STATE(bool, hasCheck, SetHasCheck, false);

public:
    void SetInfo(const QString& key, const TextParams& parameters, std::optional<bool> check);
    void Shake() { animator->SetTrigger("NoReportSelected"); }
    void Close() { animator->SetTrigger("fadeout"); }
    std::optional<bool> CheckIcon() const { return checkIcon; }

private:
    // No value means a plain line without an icon; false marks an unmet requirement, which stops
    // the redeem button from sending, and true a met one.
    std::optional<bool> checkIcon;
};

}  // namespace tessel::rewards
