/*
 * Declares the tab for the player's own code: creation wires the copy button once, and each show
 * refreshes the texts, so the listener is not added again when the tab is reopened.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::rewards {

/// The player's own invite code, and what it pays both sides.
class InviteTab : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, getFreeChipText);
    SCENE_REF(LocalizationText, redeemReward);
    SCENE_REF(LocalizationText, inviteReward);
    SCENE_REF(Label, inviteCodeText);
    SCENE_REF(Button, copyButton);

public:
    void OnCopyClipboardBtnClicked();

protected:
    void OnCreated() override { copyButton->OnClick.AddListener(this, &InviteTab::OnCopyClipboardBtnClicked); }
    void OnShow() override;
};

}  // namespace tessel::rewards
