/*
 * Lifts the announcement out of its parent on one cue and returns it to its recorded place on
 * another cue, on leaving the state, or on activation.
 */
#include "table/pickers/TrumpAnimEvents.h"

namespace tessel {

void TrumpAnimEvents::OnCreated() {
    defaultSiblingIndex = Scene::SiblingIndex(announcement);
    defaultParent = announcement->parentItem();
    animator->OnCue.AddListener(this,
                                [this](const QString& cue) { cue == "SetSiblingTop" ? SetSiblingTop() : PutBack(); });
    animator->OnStateExit.AddListener(this, &TrumpAnimEvents::PutBack);
}

void TrumpAnimEvents::SetSiblingTop() {
    // One level up, as the last child, it is drawn over its former parent and that parent's
    // siblings.
    Scene::SetParent(announcement, defaultParent->parentItem());
    Scene::SetAsLastSibling(announcement);
}

void TrumpAnimEvents::PutBack() {
    // Several triggers may call this in a row, so it does nothing once the item is home.
    if (announcement->parentItem() == defaultParent) return;
    Scene::SetParent(announcement, defaultParent);
    Scene::SetSiblingIndex(announcement, defaultSiblingIndex);
}

}  // namespace tessel
