#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Picture.h"
#include "social/news/BaseOfNewsFeed.h"

namespace tessel::social {

/// Announces the running tournament, with its game and the time left.
class NewsFeedKnockout : public BaseOfNewsFeed {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, remainingTime);
    SCENE_REF(Picture, gameTypeIcon);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnActionBtnClicked() override;

private:
    void OnTick();

    Timer remainingTimer{[this](Timer&) { OnTick(); }};
};

}  // namespace tessel::social
