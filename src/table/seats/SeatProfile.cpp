// Who a PlayerActor shows: a user, a bot, or the search for one.
#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "net/ClientEvents.h"
#include "net/UserParser.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "table/screen/GameHUD.h"
#include "table/seats/PlayerActor.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel {
namespace {

const QColor absentTint = QColor::fromRgbF(0.5f, 0.5f, 0.5f);

bool IsOnline() {
    return GameManager::GameStatus() == GAME_STATUSES::ONLINE;
}

bool IsWaitingForGame() {
    return GameManager::GameHud()->CurrentGameStatus() == GAME_STATES::START;
}

}  // namespace

void PlayerActor::SetPlayerProp(const sfs::UserPtr& newUser) {
    if (newUser && user && newUser->Name() == user->Name()) {
        // Someone who came back is a new object to the client.
        user = newUser;
        playerPhoto->SetImageColor(Qt::white);
    } else if (newUser) {
        ShowUser(newUser);
    } else if (user && !IsWaitingForGame()) {
        playerPhoto->SetImageColor(absentTint);
    } else {
        ShowEmptySeat();
    }
}

void PlayerActor::ShowUser(const sfs::UserPtr& newUser) {
    const UserParser profile(newUser);
    ShowPhoto(profile);
    ShowTeam(profile);
    SetPlayerName(profile.Name());
    SetChip(profile.Chip());
    levelText->SetKeyAndParams("LEVEL", {profile.Level()});
    winRate->SetKeyAndParams("WIN_RATE", {profile.WinRate()});
    scoreText->SetText("0");
    pistiCountText->SetText("0");
    Bind(newUser);
}

void PlayerActor::ShowPhoto(const UserParser& profile) {
    // Without an id a tap opens no profile, which would lead out of a tutorial.
    const bool isTutorial = GameManager::GameStatus() == GAME_STATUSES::TUTORIAL;
    playerPhoto->SetArgs(profile.ProfilePhoto(), isTutorial ? std::nullopt : std::optional(profile.DbId()),
                         profile.DisplayBadge());
}

void PlayerActor::ShowTeam(const UserParser& profile) {
    teamItem->Configure(profile.TeamId(), profile.TeamName(), profile.TeamLogo(), profile.TeamBadgeId());
}

void PlayerActor::ShowEmptySeat() {
    const bool isBot = !IsWaitingForGame() || !IsOnline();
    playerPhoto->SetArgs(EmptySeatPicture(isBot));
    playerPhoto->SetImageColor(Qt::white);
    teamItem->Configure(0, {}, {}, -1);
    if (IsItMe()) {
        SetPlayerName(Localization::GetText("ME_TEXT"));
    } else {
        SetPlayerName(isBot ? QString("Bot #%1").arg(PlayerId()) : Localization::GetText("GAMETABLE.SEARCHING"));
    }
    // Nothing of the last player stays: the rotating lines read the name, and the counts beside the seat start again.
    // A line that showed a key's text lets it go, or the next language would bring back the last player's.
    for (LocalizationText* line : {levelText, winRate}) line->SetKeyAndParams({}, {});
    for (Label* line : std::initializer_list<Label*>{userBalanceText, levelText, winRate}) line->SetText(playerName);
    scoreText->SetText("0");
    pistiCountText->SetText("0");
    Bind(nullptr);
}

QString PlayerActor::EmptySeatPicture(bool isBot) const {
    const auto settings = GameManager::OnlineGameSettings();
    if (IsOnline() && isBot && settings) return settings->GetBotImage(PlayerId());
    return GifImage::RESOURCE_PREFIX + (isBot ? offlinePhotoResourcePath : searchingPhotoResourcePath);
}

void PlayerActor::SetPlayerName(const QString& name) {
    playerName = name;
    nameText->SetText(name);
}

void PlayerActor::SetChip(qint64 chip) {
    userBalanceText->SetText(ProductStringUtils::ChipShortToString(chip, true));
}

void PlayerActor::SetHideProfile(bool isHidden) {
    SetIsBlurred(isHidden);
    nameText->SetActive(!isHidden);
    teamItem->SetActive(!isHidden && IsOnline());
    if (!isHidden) teamItem->ConfigureFromCache();
}

void PlayerActor::SetColor(tessel::PlayerColor* seatColor, const tessel::PlayerColor* empty) {
    color = seatColor;
    const tessel::PlayerColor* shown = IsOnline() && IsWaitingForGame() && !user ? empty : seatColor;
    SetFrameColor(shown ? shown->color : QColor(Qt::transparent));
}

void PlayerActor::OnGameStateUpdate(GAME_STATES screenState) {
    const bool isInGame = screenState == GAME_STATES::IN_GAME;
    SetGameState(EnumName(screenState));
    // Only a blurred profile goes without its name; mine and those of a finished game keep theirs.
    nameText->SetActive(isInGame || !isBlurred);
    teamItem->SetActive((IsItMe() || isInGame) && IsOnline());
    infoRotator->StartRotate(false);
}

void PlayerActor::OnUserVariablesUpdate(const UserVariableUpdateViewModel& e) {
    if (!user || !e.user || e.user->Name() != user->Name()) return;
    const UserParser profile(e.user);
    const auto hasChanged = [&](const char* name) { return e.changedVars.contains(name); };
    if (hasChanged(UserVariableNames::PROFILE_PHOTO) || hasChanged(UserVariableNames::DISPLAY_BADGE_ID) ||
        e.IsMembershipFeatureUpdated()) {
        ShowPhoto(profile);
    }
    if (hasChanged(UserVariableNames::COIN)) SetChip(profile.Chip());
    if (hasChanged(UserVariableNames::TEAM_OBJECT)) ShowTeam(profile);
}

}  // namespace tessel
