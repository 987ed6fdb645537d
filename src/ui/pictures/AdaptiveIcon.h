#pragma once

#include "ui/pictures/GifImage.h"

namespace tessel {

/// A badge or reward icon, which hides itself while it has no address.
class AdaptiveIcon : public GifImage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, preserveAspect, true);

public:
    void SetIcon(const QString& address, const QString& bundleName = "Badge");

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ApplyAspect() { photoImage->SetPreserveAspect(preserveAspect); }
};

}  // namespace tessel
