/*
 * Turns a tap into a request for a link and opens that link when the answer arrives. A successful
 * link is kept, so later taps skip the request; after a failed one it stays empty, the notice
 * appears and the next tap asks again.
 */
#include "ui/sharing/SurveyButton.h"

#include "app/bridge/NativeUtilsFactory.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "protocol/zone/ZoneMessages.h"

namespace tessel {

void SurveyButton::OnCreated() {
    button->OnClick.AddListener(this, &SurveyButton::OnButtonClicked);
}

void SurveyButton::OnActivated() {
    SFSObserver::Instance().OnZiraradoLink.AddListener(this, &SurveyButton::OnZiraradoLink);
    // An answer that came while the listener was removed went unheard, so the button a tap had
    // disabled is released here.
    button->SetInteractable(true);
}

void SurveyButton::OnDeactivated() {
    SFSObserver::Instance().OnZiraradoLink.RemoveListener(this, &SurveyButton::OnZiraradoLink);
}

void SurveyButton::OnButtonClicked() {
    if (!link.isEmpty()) return OpenLink();
    GetZiraradoLinkRequest().Send();
    button->SetInteractable(false);
}

void SurveyButton::OnZiraradoLink(const GetZiraradoLinkResponse& answer) {
    if (answer.isSuccess) link = answer.link;
    OpenLink();
    button->SetInteractable(true);
}

void SurveyButton::OpenLink() {
    if (link.isEmpty())
        return InGameNotification::AddWithLocalizationUnique("FB_INVITE_ERROR", SOUNDS::NOTIFICATION_BAR);
    NativeUtilsFactory::OpenUrl(link, OPEN_URL_TYPES::NEW_TAB);
}

}  // namespace tessel
