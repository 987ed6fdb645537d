/*
 * Reads the player's analytics groups from a server object. Flags go through ReadFlag, which keeps
 * an absent flag apart from a false one, while the acquisition text is stored as sent and sorted
 * into a group only when asked for.
 */
#include "protocol/account/SetAnalyticDimensionsViewModel.h"

#include "net/SFSUtils.h"

namespace tessel {
namespace {

AnalyticResultTypes ReadFlag(const SFSObject& data, const char* key) {
    const std::optional<bool> flag = ReadOptional<bool>(data, key);
    // Goes through the converter because the enum's numbers do not follow those of bool.
    return flag ? SetAnalyticDimensionsViewModel::BoolToAnalyticResultType(*flag) : AnalyticResultTypes::NotAvaiable;
}

}  // namespace

AnalyticResultTypes SetAnalyticDimensionsViewModel::BoolToAnalyticResultType(bool flag) {
    return flag ? AnalyticResultTypes::True : AnalyticResultTypes::False;
}

AcquisitionTypes SetAnalyticDimensionsViewModel::AcquisitionByAcquisitionTypes() const {
    // The comparison is exact and case-sensitive, so "New" or an empty text ends as Unknown.
    if (acquisition == "new") return AcquisitionTypes::New;
    if (acquisition == "existing") return AcquisitionTypes::Existing;
    if (acquisition == "returning") return AcquisitionTypes::Returning;
    return AcquisitionTypes::Unknown;
}

void SetAnalyticDimensionsViewModel::Parse(const SFSObject& data) {
    d1Retained = ReadFlag(data, "d1Retained");
    d7Retained = ReadFlag(data, "d7Retained");
    d28Retained = ReadFlag(data, "d28Retained");
    // Gender and source are plain text, so this word marks a missing one.
    gender = ReadOr(data, "gender", "NotAvaiable");
    age = ReadOr(data, "age", 0);
    source = ReadOr(data, "source", "NotAvaiable");
    influencing = ReadFlag(data, "influencing");
    paying = ReadFlag(data, "paying");
    inviting = ReadFlag(data, "inviting");
    payingCoin = ReadFlag(data, "payingCoin");
    payingDiamond = ReadFlag(data, "payingDiamond");
    wasElit = ReadFlag(data, "wasElit");
    numberOfActiveDays = data.Get<int>("numberOfActiveDays");
    sinceDaysLastLogin = data.Get<int>("sinceDaysLastLogin");
    acquisition = data.Get<QString>("acquisition");
}

}  // namespace tessel
