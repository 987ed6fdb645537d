/*
 * Celebrates a new level with a sound, fireworks and a star, then closes the screen by itself.
 * Showing it fills in the texts and starts a routine that launches the fireworks alongside and
 * waits out the show. A click on the hide button cuts the sound and fireworks short, jumps the
 * clip to its farewell and sends the star to the place named by the caller.
 */
#include "lobby/level_up/LevelUp.h"

#include "app/audio/AudioManager.h"
#include "app/components/MaxMinValue.h"
#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "platform/scene/Templates.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/rewards/RewardDetails.h"

namespace tessel::lobby {

namespace {

constexpr char levelUpClip[] = "Base Layer.Levelup";
constexpr double showSeconds = 7.5;
/// Where the clip's farewell begins.
constexpr float farewellShare = 0.85f;
constexpr float starFlightSeconds = 1;
constexpr QVector2D starHome{0, 67};

constexpr MaxMinValue xPos{.Max = 420, .Min = -420};
constexpr MaxMinValue yPos{.Max = 250, .Min = 20};
constexpr MaxMinValue createInterval{.Max = 0.7f, .Min = 0.3f};
constexpr MaxMinValue fireworkCreateCount{.Max = 12, .Min = 8};

}  // namespace

void LevelUp::OnCreated() {
    hideButton->OnClick.AddListener(this, &LevelUp::OnHideBtnClicked);
}

void LevelUp::OnAfterShow(Callback onComplete, const std::any& param) {
    if (!param.has_value()) throw Error("param must be Args");
    // An argument of another type is the caller's mistake, and stays an invalid cast.
    const Args& args = std::any_cast<const Args&>(param);
    // Both the reward and its level-up details are required, and the list of rewards must not be
    // empty, since at(0) throws on an empty one.
    auto* details = Require(Require(args.Reward, "The reward")->DetailsAs<LevelUpRewardDetails>(), "The new level");
    reward->SetText(StringUtils::ToPlainNumber(args.Reward->Rewards().at(0).Value()));
    level->SetMarkup(Localization::GetText("LEVEL", {details->NewLevel()}));
    details->SetCanShow(false);
    movingRect = args.MovingRect;
    // Cleared on each show, or a click during an earlier one would leave the hide button without
    // effect.
    isHideInProgress = false;
    StartCoroutine(Celebrate());
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

Routine LevelUp::Celebrate() {
    // A flight left over from an earlier show would otherwise go on pulling the star away from its
    // home position.
    Tweens::KillAll(star);
    Scene::SetPosition(star, starHome);
    AudioManager::Play(SOUNDS::LEVEL_UP);
    // Runs as a routine of its own, so its pauses don't delay the closing; the handle lets a click
    // stop it.
    fireworks = StartCoroutine(LaunchFireworks());
    co_await WaitSeconds(showSeconds);
    ReturnPreviousMenu();
}

Routine LevelUp::LaunchFireworks() {
    for (int left = fireworkCreateCount.GetRandomIntValue(); left > 0; --left) {
        QQuickItem* firework = Instantiate(fireworkParticle, this);
        // Draws the firework beneath the title. Qt requires both items to have the same parent for
        // this.
        firework->stackBefore(title);
        Scene::SetPosition(firework, {xPos.GetRandomValue(), yPos.GetRandomValue()});
        co_await WaitSeconds(createInterval.GetRandomValue());
    }
}

void LevelUp::OnHideBtnClicked() {
    // Later clicks are ignored, so the farewell and the star's flight start just once in a show.
    if (isHideInProgress) return;
    AudioManager::Stop(SOUNDS::LEVEL_UP);
    HideInProgress();
    fireworks.Stop();
    animator->SetSpeed(1);
    // Starts the clip at 85% of its length, skipping what is left before the farewell.
    animator->Play(levelUpClip, farewellShare);
}

void LevelUp::HideInProgress() {
    isHideInProgress = true;
    // Without a target the star stays where it is, and the rest of the farewell still plays.
    if (movingRect) Tweens::MoveOnCanvas(star, Scene::CanvasPosition(movingRect), starFlightSeconds);
}

}  // namespace tessel::lobby
