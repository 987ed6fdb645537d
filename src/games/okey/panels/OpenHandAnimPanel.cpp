/*
 * Fills in and shows the banner, then closes it after a set time or on a click. The wait runs in a
 * coroutine whose handle is kept, so that a new banner or a click can end it early.
 */
#include "games/okey/panels/OpenHandAnimPanel.h"

#include "platform/system/Clock.h"

namespace tessel::okey {
namespace {

/// A touch that was meant for the table must not close the banner unread.
constexpr double shortestShowSeconds = 1;

}  // namespace

void OpenHandAnimPanel::PlayAnimation(const QString& userName, const QString& openingHandPoints,
                                      const QString& photoUrl, bool isPair) {
    playTime = Clock::GameSeconds();
    userNameTxt->SetText(userName);
    openingHandPointsTxt->SetText(openingHandPoints);
    openTypeLeftTxt->SetProperties(isPair ? "OKEY_101.OPEN_HAND_TYPE.PAIRED" : "OKEY_101.OPEN_HAND_TYPE.SET");
    // An earlier banner's wait, if left running, would close this one too soon.
    animSequence.Stop();
    animSequence = StartCoroutine(SetOpenHandAnimGO(photoUrl));
}

// The address is taken by value because the coroutine outlives the call that starts it.
Routine OpenHandAnimPanel::SetOpenHandAnimGO(QString photoUrl) {
    OnPlayingChanged.Execute(true);
    Scene::SetActive(openHandAnimGO, true);
    co_await EndOfFrame();
    personPhoto->SetAssetUrl(photoUrl);
    co_await WaitSeconds(openHandAnimPanelOpenDuration);
    StopAnimation();
}

void OpenHandAnimPanel::StopAnimation() {
    Scene::SetActive(openHandAnimGO, false);
    OnPlayingChanged.Execute(false);
}

void OpenHandAnimPanel::OnStopAnimClicked() {
    if (Clock::GameSeconds() - playTime < shortestShowSeconds) return;
    // Ends the wait first, so that it cannot close the banner a second time.
    animSequence.Stop();
    StopAnimation();
}

}  // namespace tessel::okey
