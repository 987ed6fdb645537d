/*
 * Turns a profile into the texts, pictures and states of a card. SetProfile stores it and then
 * fills the person, the balances and the team, skipping optional widgets the scene leaves out.
 * Values shown in bold or colour pass through GetBold, which escapes them before adding tags.
 * TeamState picks the team button, and SetTeamButtonInvitationState can later change it without
 * refilling the card.
 */
#include "social/mini_profile/ProfileInfoHelper.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/profiles/ProfileMessages.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamViewModel.h"
#include "ui/pictures/PictureSources.h"
#include "ui/utils/UserUtils.h"

namespace tessel::social {

namespace {

constexpr int signCount = 12;

QString Unknown() {
    return Localization::GetText("UNKNOWN");
}

void Show(Label* label, const QString& plain) {
    // simplified() trims the ends and turns each inner run of whitespace into one space, so a name
    // with line breaks stays on one line.
    if (label) label->SetText(plain.simplified());
}

void ShowBold(Label* label, const QString& plain) {
    if (label) label->SetMarkup(ProfileInfoHelper::GetBold(plain.simplified()));
}

}  // namespace

QString ProfileInfoHelper::GetAge(int years) {
    // Zero and negative ages count as not given.
    return years > 0 ? QString::number(years) : Unknown();
}

QString ProfileInfoHelper::GetLocation(const QString& place) {
    return place.isEmpty() ? Unknown() : place;
}

QString ProfileInfoHelper::GetHoroscope(int sign) {
    // Signs run from 1 to 12: 5 looks up HOROSCOPE_5, while 0 and 13 give the unknown text.
    return sign > 0 && sign <= signCount ? Localization::GetText(QString("HOROSCOPE_%1").arg(sign)) : Unknown();
}

Sprite ProfileInfoHelper::GetHoroscopeSprite(int sign) {
    return sign > 0 ? PictureSources::Packaged(QString("Textures/Horoscopes/%1").arg(sign)) : Sprite();
}

QString ProfileInfoHelper::GetBold(const QString& value) {
    // Escaping comes before the tags are added, so a player called "<i>Bo" appears with those
    // characters instead of changing the style.
    return "<b>" + Markup::Escape(value) + "</b>";
}

QString ProfileInfoHelper::GetFormattedValue(const QString& value) {
    return "<color=#C99E31FF>" + GetBold(value) + "</color>";
}

void ProfileInfoHelper::SetText(LocalizationText& localizationText, const QString& value) {
    localizationText.SetParams({Markup{GetFormattedValue(value)}});
}

void ProfileInfoHelper::SetProfile(const std::shared_ptr<SetUserProfileViewModel>& shown) {
    // Stored before the Show methods run, as they all read this field and not a parameter.
    profile = Require(shown, "The profile");
    ShowPerson();
    ShowBalances();
    ShowTeam();
    if (imageGroup) imageGroup->SetState(int(profile->isItMe ? PROFILE_TYPE::ME : PROFILE_TYPE::OTHER));
}

void ProfileInfoHelper::ShowPerson() {
    ShowBold(nameText, profile->name);
    ShowBold(age, GetAge(profile->age));
    ShowBold(gamesPlayed, QString::number(profile->gamesPlayed));
    ShowBold(location, GetLocation(profile->location));
    Show(levelText, QString::number(profile->level));
    photo->SetArgs(profile->photoUrl, profile->dbId, profile->displayBadge, "Badge");
    if (useTesselId && tesselId) {
        const Markup number{GetBold(QString::number(UserUtils::TesselId(profile->dbId)))};
        tesselId->SetMarkup(Localization::GetText("MINI_PROFILE.TQID", {number}));
    }
    // The horoscope has to stay last: anything added below this line is skipped on cards that do
    // not use it.
    if (!useHoroscope) return;
    ShowBold(horoscope, GetHoroscope(profile->horoscope));
    if (horoscopeImg) horoscopeImg->SetSprite(GetHoroscopeSprite(profile->horoscope));
}

void ProfileInfoHelper::ShowBalances() {
    for (Label* chips : chipTexts) chips->SetMarkup(GetFormattedValue(StringUtils::ToDotNumber(profile->chip)));
    Show(tesselMoney, StringUtils::ToDotNumber(profile->tesselMoney));
}

void ProfileInfoHelper::ShowTeam() {
    Show(cup, profile->HasTeam() ? QString::number(profile->collectedCup) : "N/A");
    if (cupIcon) cupIcon->SetIcon(GameManager::Account()->TeamConfig().cupAsset, "Icon");
    // Set before the early exit below, so a player without a team still gets the right button.
    if (teamInfoStates) teamInfoStates->SetState(TeamState());
    // teamPhoto stands for the whole team block: on a card without it, the name and role are not
    // filled in either.
    if (!profile->HasTeam() || !teamPhoto) return;
    teamPhoto->SetArgs(profile->teamId, profile->teamLogo);
    Show(teamNameText, profile->teamName);
    Show(teamRoleText, Localization::GetText("TEAM.ROLE." + EnumName(profile->teamRole)));
}

// The shown player's team comes first, then whether it is one's own profile, then whether the
// signed-in player has a team to invite to. For a teamless stranger, a viewer with a team gets
// InviteTeam or AlreadyInvited, and a viewer without one gets NoTeam.
ProfileInfoHelper::TeamButtonState ProfileInfoHelper::TeamState() const {
    using enum TeamButtonState;
    if (profile->HasTeam()) return ShowTeam;
    if (profile->isItMe) return JoinTeam;
    if (!GameManager::Account()->Team().HasTeam()) return NoTeam;
    return profile->isTeamInviteSent ? AlreadyInvited : InviteTeam;
}

void ProfileInfoHelper::SetTeamButtonInvitationState(bool isInvited) {
    using enum TeamButtonState;
    if (!teamInfoStates) return;
    // Goes by the state on display, so an answer that comes after the card has moved to a player
    // with a team finds ShowTeam and leaves it alone.
    const auto shown = teamInfoStates->State<TeamButtonState>();
    if (shown == InviteTeam || shown == AlreadyInvited)
        teamInfoStates->SetState(isInvited ? AlreadyInvited : InviteTeam);
}

}  // namespace tessel::social
