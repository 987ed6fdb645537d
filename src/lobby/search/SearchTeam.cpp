/*
 * Hands a new, valid name to the team list through OnSearch and stays busy until teams arrive.
 */
#include "lobby/search/SearchTeam.h"

#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"

namespace tessel::lobby {

void SearchTeam::OnActivated() {
    listening.Add(SFSObserver::Instance().OnGetTeams, this, &SearchTeam::OnGetTeams);
    SearchBase::OnActivated();
}

void SearchTeam::Search() {
    const QString text = InputField()->Text();
    // The button and the end of editing can both report one text, and the repeat stops here. So
    // does an untouched empty field, which IsName would refuse.
    if (text == lastSearch) return;
    if (!IsName(text)) return InGameNotification::AddWithLocalizationUnique("TEAM_LIST.SEARCH.PARSE_ERROR");
    lastSearch = text;
    SetBusy(true);
    OnSearch.Execute();
}

void SearchTeam::DeleteSearchText(bool isCallMenuFunct) {
    SearchBase::DeleteSearchText(isCallMenuFunct);
    OnSearch.Execute();
}

}  // namespace tessel::lobby
