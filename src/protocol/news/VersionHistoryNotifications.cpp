#include "protocol/news/VersionHistoryNotifications.h"

#include "net/SFSUtils.h"

namespace tessel {
namespace {

/// "2.10" gives {2, 10}. A part that is not a number counts as 0.
std::vector<int> NumbersOf(const VersionHistoryViewModel& entry) {
    std::vector<int> numbers;
    for (const QString& part : entry.Version().split('.')) numbers.push_back(part.toInt());
    return numbers;
}

}  // namespace

void VersionHistoryViewModel::Parse(const SFSObject& data) {
    version = ReadOr(data, "version", "");
    text = ReadOr(data, "text", "");
}

void VersionHistoryNotifications::Parse(const SFSObject& notifications) {
    const auto entries =
        SFSUtils::GetArray(ReadOr<SFSArray>(notifications, "versionHistory"), ParseAs<VersionHistoryViewModel>);
    data.insert(data.end(), entries.begin(), entries.end());
    std::ranges::stable_sort(data, std::greater(), NumbersOf);
}

}  // namespace tessel
