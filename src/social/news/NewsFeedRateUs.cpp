#include "social/news/NewsFeedRateUs.h"

#include "app/toasts/InGameNotification.h"

namespace tessel::social {

void NewsFeedRateUs::OnCreated() {
    BaseOfNewsFeed::OnCreated();
    for (int i = 0; i < starButtons.size(); ++i)
        starButtons[i]->OnClick.AddListener(this, [this, i] { OnRatingClicked(i + 1); });
    OnRatingClicked(0);
}

void NewsFeedRateUs::OnRatingClicked(int rate) {
    SetRateValue(rate);
    button->SetInteractable(rate > 0);
}

void NewsFeedRateUs::SetNewsFeed(const NewsEntry& entry) {
    BaseOfNewsFeed::SetNewsFeed(entry);
    OnRatingClicked(rateValue);
    SetInteractable(!entry->IsClicked());
}

std::optional<SFSObject> NewsFeedRateUs::ActionClickDetail() const {
    SFSObject detail{{"star", rateValue}};
    if (messageInputField) detail.Put("description", messageInputField->Text());
    return detail;
}

void NewsFeedRateUs::OnActionBtnClicked() {
    InGameNotification::AddWithLocalization("RATE_US_THANKS");
    SetInteractable(false);
    BaseOfNewsFeed::OnActionBtnClicked();
}

}  // namespace tessel::social
