/*
 * Keeps the edit flag and forces the matching state onto the optional edit updater.
 */
#include "social/socializing/BaseNotificationMenu.h"

namespace tessel::social {

void BaseNotificationMenu::SetEditEnable(bool value) {
    editEnable = value;
    if (editUIUpdater) editUIUpdater->SetForceState(value ? EDIT_STATES::EDIT : EDIT_STATES::NONE);
}

}  // namespace tessel::social
