#pragma once

#include "lobby/search/SearchBase.h"

namespace tessel::lobby {

/// The team list's search by name. It is busy until any list of teams arrives.
class SearchTeam : public SearchBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Always asks for the whole list again.
    void DeleteSearchText(bool isCallMenuFunct) override;

    /// Tells the team list to ask for the teams that match the field.
    Event<> OnSearch;

protected:
    void Search() override;
    void OnActivated() override;

private:
    void OnGetTeams() { SetBusy(false); }
};

}  // namespace tessel::lobby
