/*
 * Shows a team's logo and, where the template has one, its badge, and keeps the team's id so that
 * a tap can open the team.
 */
#include "ui/pictures/TeamPhoto.h"

#include "app/audio/AudioManager.h"
#include "protocol/teams/TeamModel.h"
#include "teams/team_view/TeamViewMenu.h"

namespace tessel {

void TeamPhoto::OnCreated() {
    if (button) button->OnClick.AddListener(this, &TeamPhoto::OnPhotoClicked);
}

void TeamPhoto::SetArgs(const TeamModel& team) {
    SetArgs(team.id, team.logoUrl, team.badgeUrl);
}

void TeamPhoto::SetArgs(int teamId, const QString& photoUrl, const QString& frameUrl, const QString& frameName) {
    id = teamId;
    SetAssetUrl(photoUrl);
    if (badge) badge->SetIcon(frameUrl, frameName);
}

void TeamPhoto::OnPhotoClicked() {
    // The id starts at 0, so a tap before SetArgs does nothing.
    if (id <= 0) return;
    AudioManager::Play(SOUNDS::BUTTON_CLICK);
    teams::TeamViewMenu::OpenMenu(id);
}

}  // namespace tessel
