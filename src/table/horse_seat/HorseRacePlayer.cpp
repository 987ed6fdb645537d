/*
 * Shows one seat of the horse race: it binds a user, marks the horses bet on and flies a single
 * chip object between the chip label and the bets. Server updates change only the stored chip
 * count; the label follows when UpdateChipUI runs, which ShowReward does after a race. `Reward`
 * must be set before ShowReward, as it helps decide whether the seat has won.
 */
#include "table/horse_seat/HorseRacePlayer.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/UserParser.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/header/IAPBtnFeature.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel {

void HorseRacePlayer::OnActivated() {
    Scene::SetActive(playedChipObj, false);
    PlayerBase::OnActivated();
}

void HorseRacePlayer::OnDeactivated() {
    Tweens::KillAll(playedChipObj);
    PlayerBase::OnDeactivated();
}

void HorseRacePlayer::SetPlayerProp(const sfs::UserPtr& newUser) {
    // The same user again changes nothing, so bets and `Reward` survive. A null user never counts
    // as bound and so always goes on to clear the seat.
    if (IsBoundTo(newUser)) return;
    Bind(newUser);
    Reward = 0;
    ResetBets();

    const auto account = GameManager::Account();
    Scene::SetActive(profileItems, IsRealPlayer());
    SetIsMySelf(user && account && user->Name() == account->DbIdAsString());
    UpdatePhoto();

    if (!user) return userChipText->SetText({});
    currentChip = UserParser(user).Chip();
    // Also makes this amount the starting point of the next animation, so that it does not count
    // up from the previous user's chips.
    UpdateChipUI(false);
}

void HorseRacePlayer::UpdatePhoto() {
    user ? playerPhoto->SetArgs(user) : playerPhoto->SetArgs(QString());
}

void HorseRacePlayer::OnUserVariablesUpdate(const UserVariableUpdateViewModel& e) {
    if (!IsBoundTo(e.user)) return;
    const auto hasChanged = [&e](const char* name) { return e.changedVars.contains(name); };
    if (hasChanged(UserVariableNames::PROFILE_PHOTO) || hasChanged(UserVariableNames::DISPLAY_BADGE_ID)) UpdatePhoto();
    if (hasChanged(UserVariableNames::COIN)) currentChip = UserParser(e.user).Chip();
}

void HorseRacePlayer::ResetBets() {
    playedHorseIds.clear();
    DrawMarks();
}

// A second bet on the same horse flies a chip but adds no mark.
void HorseRacePlayer::PlayBet(int horseId, QVector2D targetPos) {
    if (!playedHorseIds.contains(horseId)) {
        playedHorseIds.append(horseId);
        DrawMarks();
    }
    FlyChip(Scene::CanvasPosition(userChipText), targetPos);
}

// With four marks, two horses light the first two in their colours; five horses light only the
// first, white and with `allBetSprite`.
void HorseRacePlayer::DrawMarks() {
    const bool areTooMany = playedHorseIds.size() > playedHorseColors.size();
    for (int index = 0; index < playedHorseColors.size(); ++index) {
        Picture* mark = playedHorseColors[index];
        mark->SetActive(areTooMany ? index == 0 : index < playedHorseIds.size());
        mark->SetSprite(areTooMany ? allBetSprite : betSprite);

        // Horse 3 takes entry 2. Past the last bet, `value` gives 0, so the look-up at -1 yields
        // an invalid variant and the mark turns white.
        const QVariant horseColor = horseColors.value(playedHorseIds.value(index) - qsizetype(1));
        mark->SetColor(areTooMany || !horseColor.isValid() ? QColor(Qt::white) : horseColor.value<QColor>());
    }
}

void HorseRacePlayer::FlyChip(QVector2D start, QVector2D target) {
    // Every flight shares one chip object, so the running one is ended before the chip is placed
    // anew.
    Tweens::CompleteAll(playedChipObj);
    Scene::SetCanvasPosition(playedChipObj, start);
    // A start of exactly (0, 0) counts as no position, and no chip is shown.
    if (start.isNull()) return;

    Scene::SetActive(playedChipObj, true);
    Tweens::MoveOnCanvas(playedChipObj, target, chipMovementSeconds).OnComplete([this] {
        Scene::SetActive(playedChipObj, false);
    });
}

void HorseRacePlayer::ShowReward(int horseId, QVector2D startPos) {
    const bool hasWon = playedHorseIds.contains(horseId) && Reward > 0;
    if (hasWon) FlyChip(startPos, Scene::CanvasPosition(userChipText));
    UpdateChipUI(hasWon);
}

void HorseRacePlayer::UpdateChipUI(bool playAnim) {
    // If the label last showed 1000 and the player now has 1500, the animation runs from 1000 to
    // 1500. An unchanged amount is not animated.
    if (playAnim && previousAnimatedChip != currentChip) {
        IAPBtnFeature::AnimateChip(previousAnimatedChip, currentChip, chipUpdateText);
    }
    userChipText->SetText(ProductStringUtils::ChipShortToString(currentChip, true));
    previousAnimatedChip = currentChip;
}

}  // namespace tessel
