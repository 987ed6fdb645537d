#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/pictures/TeamPhoto.h"

namespace tessel {

/// The logo and name of a seat's team.
class TeamItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, teamNameText);
    SCENE_REF(TeamPhoto, teamPhoto);
    SCENE_STATE(bool, hasTeam, SetHasTeam, false);

public:
    /// No id or no logo means no team.
    void Configure(int teamId, const QString& teamName, const QString& logoUrl, int badgeId);
    void ConfigureFromCache() { Configure(cached.id, cached.name, cached.logoUrl, cached.badgeId); }

private:
    struct Team {
        int id = 0;
        QString name;
        QString logoUrl;
        int badgeId = -1;
    };

    Team cached;
};

}  // namespace tessel
