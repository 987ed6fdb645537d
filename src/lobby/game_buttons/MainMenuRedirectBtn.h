/*
 * Declares a button that redirects to the app chosen in the scene; on activation it checks that
 * the app has a store page and looks up what installing it pays.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "app/vocabulary/AppIdentity.h"
#include "platform/scene/widgets/Button.h"

namespace tessel::lobby {

/// Advertises a sibling app, with what installing it pays.
class MainMenuRedirectBtn : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, rewardText);
    SCENE_ENUM(TESSEL_APP, tesselApp, TESSEL_APP::BATAK);

protected:
    void OnCreated() override { OnClick.AddListener(this, &MainMenuRedirectBtn::OnRedirectBtnClicked); }
    void OnActivated() override;

private:
    void OnRedirectBtnClicked();
    std::optional<qint64> InstallReward() const;
};

}  // namespace tessel::lobby
