#pragma once

#include "platform/scene/widgets/InputField.h"
#include "social/news/BaseOfNewsFeed.h"

namespace tessel::social {

/// Asks for stars and a few words, which go to the game server.
class NewsFeedRateUs : public BaseOfNewsFeed {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Button, starButtons);
    SCENE_OPTIONAL(InputField, messageInputField);
    /// The template lights that many stars.
    SCENE_STATE(int, rateValue, SetRateValue, 0);

public:
    void SetNewsFeed(const NewsEntry& entry) override;

protected:
    void OnCreated() override;
    std::optional<SFSObject> ActionClickDetail() const override;
    void OnActionBtnClicked() override;

private:
    void OnRatingClicked(int rate);
};

}  // namespace tessel::social
