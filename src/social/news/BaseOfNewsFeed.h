#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/system/AudioSource.h"
#include "protocol/rewards/RewardClaims.h"
#include "social/news/NewsFeeds.h"

namespace tessel::social {

/// Shows one news entry, with one button that collects its reward or runs its action.
class BaseOfNewsFeed : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    const NewsEntry& GetNewsFeed() const { return newsFeed; }
    /// An empty subject or message leaves the template's own text.
    virtual void SetNewsFeed(const NewsEntry& entry);
    void ClearTexts();

    /// Set from a content description.
    SCENE_STATE(QString, picture, SetPicture);
    /// A file of assets/sounds that plays while the view shows.
    SCENE_STATE(QString, audioName, SetAudioName);

protected:
    /// Goes to the server with the click.
    virtual std::optional<SFSObject> ActionClickDetail() const { return std::nullopt; }
    virtual void OnActionBtnClicked();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    SCENE_OPTIONAL(Button, button);
    SCENE_OPTIONAL(Label, buttonText);
    SCENE_OPTIONAL(Label, subject);
    SCENE_OPTIONAL(Label, message);
    SCENE_OPTIONAL(QQuickItem, newRibbon);
    /// When false the button only reports the click.
    SCENE_VALUE(bool, checkClickAction, true);
    /// For a view whose button does something of its own, whatever the entry carries.
    SCENE_VALUE(bool, hasOwnAction, false);

    NewsEntry newsFeed;

private:
    RewardPtr Reward() const;
    bool IsClaimed() const;
    void UpdateButton();
    void SetRibbon();
    bool ClaimReward();

    AudioSource audioSource;
};

}  // namespace tessel::social
