#pragma once

#include "lobby/search/SearchBase.h"

namespace tessel {
class SetUserProfileViewModel;
}

namespace tessel::lobby {

/// The buddy list's search: a number opens that player's profile, and a name narrows the list.
class SearchBuddy : public SearchBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void DeleteSearchText(bool isCallMenuFunct) override;

    /// Tells the buddy list to filter itself by LastSearch.
    Event<> OnSearchTextChanged;

protected:
    void Search() override;

private:
    void FindByNumber(const QString& digits);
    void OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile);
};

}  // namespace tessel::lobby
