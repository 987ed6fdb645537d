/*
 * Shows the person the player could not judge, counts down to the next free swipes and offers an
 * exchange. It closes itself when the time is over or when the account may use discovery again.
 */
#include "social/discovery/DiscoveryOutOfFree.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel::social {

void DiscoveryOutOfFree::OnAfterShow(Callback onComplete, const std::any& param) {
    const Args& args = RequireParam<Args>(param);
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    dontLose->SetKeyAndParams("DISCOVERY_DONT_LOSE", {TextParam::Written(args.People.name)});
    photo->SetArgs(args.People.profilePhotoUrl, std::nullopt, {}, "Badge");
    const qint64 left = GameManager::Account()->DiscoveryResetTime().RemainingTime();
    const auto tick = [this](Timer& countdown) { timerText->SetText(countdown.ToStringHHDDMM()); };
    // Made anew at each show, because the time left is read at that moment.
    timer = std::make_unique<Timer>(double(left), 0, tick, [this](Timer&) { OnTimeOver(); });
    timer->Start();
    tesselExchangeGroup->Load({PRODUCT_TYPES::DISCOVERY, STORE_PATHS::DISCOVERY_OUT_OF_FREE});
    listening.Add(SFSObserver::Instance().OnProductExchange, this, &DiscoveryOutOfFree::OnProductExchange);
    // The feature's time may come just after the answer.
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &DiscoveryOutOfFree::OnProductExchange);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void DiscoveryOutOfFree::OnAfterHide(Callback onComplete) {
    listening.Clear();
    // Null if the menu hides without having been shown; otherwise it must end here, as its tick
    // writes to the label.
    if (timer) timer->Dispose();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void DiscoveryOutOfFree::OnTimeOver() {
    GetUserListRequest(DiscoveryFilterSettings()).Send();
    ReturnPreviousMenu();
}

void DiscoveryOutOfFree::OnProductExchange() {
    // Serves both events, so it checks the account itself: an unrelated update leaves the menu
    // open.
    if (IsMenuOnScreen() && GameManager::Account()->CanDiscoveryDisplay()) ReturnPreviousMenu();
}

}  // namespace tessel::social
