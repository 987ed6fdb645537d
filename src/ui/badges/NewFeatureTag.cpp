/*
 * Keeps the numbers of the met features in one preference and tells the tags about changes through
 * a shared event. SetNotNew stores the number before it fires the event, because the listening
 * tags read the preference again to decide whether to show.
 */
#include "ui/badges/NewFeatureTag.h"

#include "app/channels/CmdAttribute.h"
#include "platform/system/PerRun.h"
#include "platform/system/Preferences.h"

namespace tessel {
namespace {

constexpr char prefKey[] = "new_tags";
constexpr char PREF_SPLITTER = ';';

PerRun<CmdAttribute<NewFeatureTag::NEW_FEATURES>> onNewTagStatusChange;

/// The numbers of the features that were met, as they are stored.
QStringList NotNewFeatures() {
    // VOICE_CHAT is stored as 6, and a feature numbered 7 would make it 6;7. Renumbering a feature
    // would change what stored entries mean.
    return Preferences::GetString(prefKey).split(PREF_SPLITTER, Qt::SkipEmptyParts);
}

}  // namespace

bool NewFeatureTag::IsNew(NEW_FEATURES feature) {
    return !NotNewFeatures().contains(QString::number(int(feature)));
}

void NewFeatureTag::SetNotNew(NEW_FEATURES feature) {
    // Keeps a number from being stored twice and the tags from being told again.
    if (!IsNew(feature)) return;
    Preferences::SetString(prefKey, (NotNewFeatures() << QString::number(int(feature))).join(PREF_SPLITTER));
    onNewTagStatusChange->Execute(feature);
}

void NewFeatureTag::OnCreated() {
    onNewTagStatusChange->AddListener(this, [this](NEW_FEATURES feature) {
        if (newFeatureTags.contains(EnumName(feature))) Update();
    });
}

void NewFeatureTag::Update() {
    const bool isAnyNew = std::ranges::any_of(
        newFeatureTags, [this](const QString& name) { return IsNew(TemplateEnum<NEW_FEATURES>(this, name)); });
    for (QQuickItem* object : gameObjects) Scene::SetActive(object, isAnyNew);
}

}  // namespace tessel
