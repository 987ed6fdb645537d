/*
 * Goes through the language list on activation, showing the objects whose code matches the current
 * language and hiding the others.
 */
#include "app/localization/LocallizationObjectUpdater.h"

#include "app/localization/Localization.h"
#include "app/utils/SceneUtils.h"
#include "platform/system/Log.h"

namespace tessel {

void LocallizationObjectUpdater::OnActivated() {
    bool isAnyShown = false;
    for (const QVariant& entry : languageArgs) {
        const QVariantMap fields = entry.toMap();
        const bool isCurrent = Localization::IsSameLanguage(fields["languageCode"].toString());
        Scene::SetActive(fields["go"].value<QQuickItem*>(), isCurrent);
        isAnyShown = isAnyShown || isCurrent;
    }
    // Several entries may match and are all shown; an empty list also ends here.
    if (!isAnyShown) Log::Error(EngineUtils::GetObjectPathInScene(this) + " object is not found !");
}

}  // namespace tessel
