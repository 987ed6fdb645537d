/*
 * Offers a table tutorial and passes the player's answer to the callbacks it was opened with.
 * OnBeforeShow stores those arguments, and OnAfterShow and both click handlers read them from
 * there, so the param must hold Args.
 */
#include "tutorials/offer/TutorialOnboardPopup.h"

#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "tutorials/engine/TutorialRewards.h"

namespace tessel::tutorials {

QString TutorialOnboardPopup::BodyMarkup(const std::vector<ProductItem>& rewards) {
    if (rewards.empty()) return Localization::GetText("TUTORIAL.ONBOARDING.BODY");
    QStringList lines;
    for (const ProductItem& reward : rewards) lines.append(reward.ToString());
    return Localization::GetText("TUTORIAL.ONBOARDING.REWARD_TEXT") + "\n\n<size=30>" + lines.join('\n') + "</size>";
}

void TutorialOnboardPopup::OnCreated() {
    skipButton->OnClick.AddListener(this, &TutorialOnboardPopup::OnSkipClicked);
    playButton->OnClick.AddListener(this, &TutorialOnboardPopup::OnPlayClicked);
}

void TutorialOnboardPopup::OnBeforeShow(Answer onComplete, const std::any& param) {
    args = RequireParam<Args>(param, "param is not args");
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void TutorialOnboardPopup::OnAfterShow(Callback onComplete, const std::any& param) {
    // One lookup drives the icon, the button's text and the body, so the three agree on whether
    // there is a reward.
    const std::vector<ProductItem> rewards = RewardOf(args.TutorialType);
    Scene::SetActive(rewardIcon, !rewards.empty());
    playAndWinBtnText->SetProperties(rewards.empty() ? "TUTORIAL.ONBOARDING.PLAY_BTN_NO_REWARD"
                                                     : "TUTORIAL.ONBOARDING.PLAY_BTN");
    bodyText->SetMarkup(BodyMarkup(rewards));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void TutorialOnboardPopup::OnSkipClicked() {
    // The action may open a screen of its own, so it goes first.
    const Callback skip = args.SkipAction;
    // Called through a copy, which stays intact even if the action leads to args being replaced.
    if (skip) skip();
    ReturnPreviousMenu();
}

void TutorialOnboardPopup::OnPlayClicked() {
    // Unlike skipping, this does not itself return to the previous menu; without a PlayAction the
    // click does nothing.
    if (args.PlayAction) args.PlayAction();
}

}  // namespace tessel::tutorials
