#pragma once

#include "platform/scene/SceneNode.h"
#include "social/news/NewsFeeds.h"

namespace tessel {
class AdminMessageViewModel;
class ModeratorMessageViewModel;
}  // namespace tessel

namespace tessel::social {

/// Shows the news that is meant for a dialog or a toast as it arrives, and the staff's messages.
/// It stands after GameManager in the game scene, so that it hears of new notifications once they are current.
class NewsFeedController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    void TryToShowNewsfeed();

protected:
    void OnStarted() override;

private:
    void ShowDialog(const NewsEntry& entry);
    void ShowToast(const NewsEntry& entry);
    void TryAgainWhenTheBoxCloses();
    Routine WaitForTheBox();
    void OnAdminMessage(const AdminMessageViewModel& notice);
    void OnModeratorMessage(const ModeratorMessageViewModel& notice);
};

}  // namespace tessel::social
