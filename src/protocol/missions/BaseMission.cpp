/*
 * Holds what all missions share: reading the common fields, comparing the period with the server
 * clock and building the localized description. The subclasses supply the text key and its
 * parameters, which Description combines.
 */
#include "protocol/missions/BaseMission.h"

#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "net/SFSUtils.h"
#include "protocol/settings/ServerClock.h"

namespace tessel {

qint64 BaseMission::RemainingTime() const {
    return endDate - ServerClock::Now();
}

// The end moment itself counts as expired: with an end of 1000, the mission has expired at 1000,
// when RemainingTime is 0. A one-time mission never expires, whatever its end date.
bool BaseMission::IsExpired() const {
    return category == MissionCategory::TimeLimited && endDate <= ServerClock::Now();
}

bool BaseMission::IsStarted() const {
    return category == MissionCategory::OneTime || startDate <= ServerClock::Now();
}

// A language may put the count first ("bir kez ... oyna"), and a sentence starts with a capital all the same.
QString BaseMission::Description() const {
    return StringUtils::UppercaseFirstLetter(
        Localization::GetText(DescriptionLocalizationKey(), LocalizationParameters()));
}

void BaseMission::ShowNotification(const QString& notificationKey) {
    InGameNotification::AddWithLocalizationUnique(notificationKey, SOUNDS::NOTIFICATION_BAR);
}

// Progress is not read here, so it stays 0 until SetProgress is called. Subclasses that override
// this call it first.
void BaseMission::Parse(const SFSObject& data) {
    id = data.Get<int>("id");
    category = MissionCategory(data.Get<int>("timeType"));
    progressType = MissionProgressType(data.Get<int>("progressType"));
    target = ReadOr<qint64>(data, "target");
    startDate = ReadOr<qint64>(data, "startDateTime");
    endDate = ReadOr<qint64>(data, "finishDateTime");
    priority = ReadOr(data, "priority", 0);
    rewards = ProductItem::ToList(data.Get<SFSArray>("rewards"));
}

QString BaseMission::TargetParameterKey() const {
    return ProgressAsCount() ? TargetLocalizationKeyForCountProgressType : "MISSION.PARAMETER.AMOUNT";
}

}  // namespace tessel
