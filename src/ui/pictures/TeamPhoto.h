#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/pictures/AdaptiveIcon.h"

namespace tessel {

struct TeamModel;

/// A team's logo and badge. A tap opens the team.
class TeamPhoto : public GifImage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(AdaptiveIcon, badge);
    SCENE_OPTIONAL(Button, button);

public:
    void SetArgs(const TeamModel& team);
    void SetArgs(int teamId, const QString& photoUrl, const QString& frameUrl = {}, const QString& frameName = "Badge");
    void OnPhotoClicked();

protected:
    void OnCreated() override;

private:
    int id = 0;
};

}  // namespace tessel
