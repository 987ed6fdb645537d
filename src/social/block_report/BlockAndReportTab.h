#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/buddies/BlockStatus.h"
#include "social/mini_profile/BaseOfMiniProfileTab.h"

namespace tessel {
class BlockUnblockUserRequest;
}

namespace tessel::social {

/// Mutes, blocks and reports a player. Blocking includes muting, and the switches count when the tab is left.
class BlockAndReportTab : public BaseOfMiniProfileTab {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, muteToggle);
    SCENE_REF(Toggle, blockToggle);
    SCENE_REF(QQuickItem, parentOfReport);
    SCENE_REF(LocalizationText, muteText);
    SCENE_REF(LocalizationText, blockText);
    SCENE_REF(LocalizationText, reportText);
    SCENE_REF(Button, reportBtn);

public:
    BLOCK_STATUS CurrentStatus() const;
    void OnValueChangeMute(bool isOn);
    void OnValueChangeBlock(bool isOn);
    void OnReportButtonClicked();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateTexts();
    void OnBlockUnblockUser(const BlockUnblockUserRequest& request);
    QString PlayerName() const;

    /// The status when the tab was shown, or as it was last sent.
    BLOCK_STATUS blockStatusOnStart = BLOCK_STATUS::UNBLOCK;
};

}  // namespace tessel::social
