#pragma once

#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::social {

/// A page of the social screen, with an edit mode for deleting rows. Each showing starts outside it.
class BaseNotificationMenu : public UITabItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// By EDIT_STATES.
    SCENE_OPTIONAL(UIUpdaterByState, editUIUpdater);

public:
    NESTED_ENUM(EDIT_STATES, NONE = 0, EDIT = 1);

    virtual bool EditEnable() const { return editEnable; }
    virtual void SetEditEnable(bool value);
    void OnSetEditStatusClicked(bool status) { SetEditEnable(status); }

protected:
    void OnShow() override { SetEditEnable(false); }

private:
    bool editEnable = false;
};

}  // namespace tessel::social
