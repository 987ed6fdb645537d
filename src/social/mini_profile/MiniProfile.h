#pragma once

#include "social/mini_profile/MiniProfileArgs.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {
class BlockUnblockUserRequest;
}

namespace tessel::social {

/// The pop-up about any player, the signed-in one included.
class MiniProfile : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    /// The pages, in the order of TABS.
    SCENE_REF(UITabManager, tabManager);

public:
    using Args = MiniProfileArgs;
    using TABS = Args::TABS;

    /// Also when the screen is open already, as long as it shows that player.
    static void Open(int dbId, TABS tab);
    /// Copies the player's public number, and shows the toast `key` unless that is empty.
    static void CopyTesselId(int dbId, const QString& key);

    int DbId() const { return currentArgs.DbId; }
    /// Null until it is known.
    const std::shared_ptr<SetUserProfileViewModel>& CurrentProfile() const { return currentProfile; }
    /// False for the late answer about someone who was shown before. A failure names nobody, so it counts.
    bool IsAnswerForShownPlayer(const SetUserProfileViewModel& profile) const;
    void ChangeTab(TABS tab) { tabManager->SetCurrentTabIndex(int(tab)); }

protected:
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    void OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile);
    void OnBlockUnblockUser(const BlockUnblockUserRequest& request);
    void UpdateTabs();

    Args currentArgs{0};
    std::shared_ptr<SetUserProfileViewModel> currentProfile;
    Subscriptions listening;
};

}  // namespace tessel::social
