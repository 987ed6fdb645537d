#pragma once

#include "app/localization/LocalizationText.h"
#include "social/news/BaseOfNewsFeed.h"

namespace tessel::social {

/// Sends the player to the app's store page, and says thanks on the way back.
class NewsFeedRateUsMarket : public BaseOfNewsFeed {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, tesselText);
    SCENE_REF(Button, copyButton);

public:
    void SetNewsFeed(const NewsEntry& entry) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnAppFocus(bool hasFocus) override;
    void OnActionBtnClicked() override;

private:
    void OnCopyTesselId();

    bool isRateOnStoreInProgress = false;
};

}  // namespace tessel::social
