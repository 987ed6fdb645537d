#pragma once

#include "ui/tabs/UITabItem.h"

namespace tessel::social {

class MiniProfile;

/// A page of the mini profile.
class BaseOfMiniProfileTab : public UITabItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void SetMiniProfile(MiniProfile* screen) { miniProfile = screen; }
    /// The player whose profile is open.
    int DbId() const;

protected:
    MiniProfile* miniProfile = nullptr;
    /// For what a page hears while it shows.
    Subscriptions listening;
};

}  // namespace tessel::social
