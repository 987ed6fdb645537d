/*
 * Lifts the listed controls onto their layers and later drops them again by destroying the lifts
 * that were kept for it.
 */
#include "ui/highlights/SequenceHighlight.h"

#include "platform/scene/LayerLift.h"

namespace tessel {

SequenceHighlight& SequenceHighlight::AddHighlightObject(std::unique_ptr<SortDataOfObjects> entry) {
    // The set becomes the entry's parent and so deletes it; only then may the unique_ptr let go.
    entry->setParent(this);
    highlightObjects.append(entry.release());
    return *this;
}

void SequenceHighlight::SetHighlightObjects() {
    // A repeated call ends here, or each control would be lifted twice until
    // RemoveHighlightObjects clears the flag.
    if (std::exchange(isActive, true)) return;
    for (const SortDataOfObjects* entry : highlightObjects) {
        const QString layer = SortingLayerName::GetName(entry->SortingLayer());
        for (QQuickItem* control : entry->Objects()) {
            if (control) cleanComponents.append(LayerLift::Lift(control, layer, entry->Order(), entry->IsClickable()));
        }
    }
    for (QQuickItem* label : textLabelObjects) Scene::ForceLayout(label);
}

void SequenceHighlight::RemoveHighlightObjects() {
    for (QQuickItem* lift : std::exchange(cleanComponents, {})) Scene::Destroy(lift);
    isActive = false;
}

}  // namespace tessel
