#pragma once

#include "app/localization/LocalizationText.h"
#include "social/news/BaseOfNewsFeed.h"

namespace tessel::social {

/// Tells when the server will be down.
class NewsFeedMaintenance : public BaseOfNewsFeed {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, dateTime);
    SCENE_REF(LocalizationText, maintenanceDescription);

public:
    void SetNewsFeed(const NewsEntry& entry) override;

protected:
    void OnActivated() override;
};

}  // namespace tessel::social
