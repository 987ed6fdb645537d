/*
 * Shows or hides an icon by whether it has an address, and applies the aspect setting when a
 * sprite is set.
 */
#include "ui/pictures/AdaptiveIcon.h"

namespace tessel {

void AdaptiveIcon::SetIcon(const QString& address, const QString& bundleName) {
    SetActive(!address.isEmpty());
    if (!address.isEmpty()) Load(address, bundleName, false);
}

void AdaptiveIcon::OnActivated() {
    // Added before the base runs, since a waiting download may find its picture cached and raise
    // the event at once.
    OnSpriteSet.AddListener(this, &AdaptiveIcon::ApplyAspect);
    GifImage::OnActivated();
}

void AdaptiveIcon::OnDeactivated() {
    OnSpriteSet.RemoveListener(this, &AdaptiveIcon::ApplyAspect);
    GifImage::OnDeactivated();
}

}  // namespace tessel
