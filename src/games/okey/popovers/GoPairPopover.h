#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::okey {

/// Asks before the player declares that they go for pairs.
class GoPairPopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, yesBtn);
    SCENE_REF(Button, noBtn);
    SCENE_REF(LocalizationText, infoText);

public:
    void SetIsActive(bool isActive) { yesBtn->SetInteractable(isActive); }
    void OnClickYesBtn();
    void OnClickNoBtn() { Hide(); }

protected:
    void OnCreated() override;
    void OnActivated() override;
};

/// Puts the pair buttons and their question where the variant has room for them.
class GoPairUIUpdater : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// The question's frame, and its place in each variant.
    SCENE_REF(QQuickItem, rectTransform);
    SCENE_REF(QQuickItem, okeyClassicRectTransform);
    SCENE_REF(QQuickItem, okey101RectTransform);
    /// The buttons, and their parent in each variant.
    SCENE_REF(QQuickItem, pairHolderRectTransform);
    SCENE_REF(QQuickItem, okeyClassicHolder);
    SCENE_REF(QQuickItem, okey101Holder);

public:
    void SetOkeyVersion(bool isOkeyClassic);
};

}  // namespace tessel::okey
