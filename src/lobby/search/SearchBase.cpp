#include "lobby/search/SearchBase.h"

#include <QRegularExpression>

#include "app/toasts/InGameNotification.h"

namespace tessel::lobby {

void SearchBase::OnCreated() {
    searchButton->OnClick.AddListener(this, &SearchBase::SearchBtnClicked);
    deleteBtnGO->OnClick.AddListener(this, [this] { DeleteSearchText(true); });
    // A search that is not answered in time may be sent again.
    uiUpdater->OnUnanswered.AddListener(this, [this] {
        lastSearch.clear();
        InGameNotification::AddWithLocalizationUnique("WIDGETS.NO_ANSWER");
    });
}

void SearchBase::OnActivated() {
    SetBusy(false);
    searchProfile->SetText({});
    deleteBtnGO->SetActive(false);
    listening.Add(searchProfile->OnValueChanged, this, &SearchBase::OnInputValueChanged);
    listening.Add(searchProfile->OnEndEdit, this, &SearchBase::Search);
}

void SearchBase::DeleteSearchText(bool) {
    // First, because the end of the editing searches for the empty text.
    lastSearch.clear();
    searchProfile->SetText({});
    searchProfile->Unfocus();
}

bool SearchBase::IsName(const QString& text) {
    static const QRegularExpression name(R"(^[\p{L}\p{N}\s]+$)");
    return name.match(text).hasMatch();
}

}  // namespace tessel::lobby
