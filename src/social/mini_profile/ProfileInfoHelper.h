#pragma once

#include "app/localization/LocalizationText.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/pictures/Photo.h"
#include "ui/pictures/TeamPhoto.h"
#include "ui/states/StateBy.h"
#include "ui/states/UIImageGroup.h"

namespace tessel {
class SetUserProfileViewModel;
}

namespace tessel::social {

/// Fills a profile card. A card may leave out anything but the name and the photo.
class ProfileInfoHelper : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText);
    SCENE_REF(Photo, photo);
    SCENE_OPTIONAL(Label, age);
    SCENE_OPTIONAL(Label, gamesPlayed);
    SCENE_OPTIONAL(Label, location);
    SCENE_OPTIONAL(Label, levelText);
    SCENE_LIST(Label, chipTexts);
    SCENE_OPTIONAL(Label, tesselMoney);
    SCENE_VALUE(bool, useTesselId, true);
    SCENE_OPTIONAL(Label, tesselId);
    SCENE_VALUE(bool, useHoroscope, true);
    SCENE_OPTIONAL(Label, horoscope);
    SCENE_OPTIONAL(Picture, horoscopeImg);
    SCENE_OPTIONAL(Label, cup);
    SCENE_OPTIONAL(AdaptiveIcon, cupIcon);
    SCENE_OPTIONAL(TeamPhoto, teamPhoto);
    SCENE_OPTIONAL(Label, teamNameText);
    SCENE_OPTIONAL(Label, teamRoleText);
    /// By TeamButtonState.
    SCENE_OPTIONAL(StateBy, teamInfoStates);
    /// By PROFILE_TYPE.
    SCENE_OPTIONAL(UIImageGroup, imageGroup);

public:
    NESTED_ENUM(PROFILE_TYPE, ME = 0, OTHER = 1);
    NESTED_ENUM(TeamButtonState, ShowTeam = 0, JoinTeam = 1, InviteTeam = 2, AlreadyInvited = 3, NoTeam = 4);

    /// Null until one is shown.
    const std::shared_ptr<SetUserProfileViewModel>& Profile() const { return profile; }
    void SetProfile(const std::shared_ptr<SetUserProfileViewModel>& shown);
    /// Moves between InviteTeam and AlreadyInvited; any other state stays.
    void SetTeamButtonInvitationState(bool isInvited);

    // Plain texts, "unknown" where there is no value.
    static QString GetAge(int years);
    static QString GetLocation(const QString& place);
    static QString GetHoroscope(int sign);
    static Sprite GetHoroscopeSprite(int sign);
    // Markup around a plain text, which is escaped.
    static QString GetBold(const QString& value);
    static QString GetFormattedValue(const QString& value);
    static void SetText(LocalizationText& localizationText, const QString& value);

private:
    void ShowPerson();
    void ShowBalances();
    void ShowTeam();
    TeamButtonState TeamState() const;

    std::shared_ptr<SetUserProfileViewModel> profile;
};

}  // namespace tessel::social
