#include "protocol/news/VersionHistoryNotifications.h"

#include "net/SFSUtils.h"
#include "platform/system/Error.h"

#include <algorithm>

namespace tessel {
namespace {

int NumberOf(const QString& part, const VersionHistoryViewModel& entry) {
    bool isNumber = false;
    const int number = part.toInt(&isNumber);
    if (!isNumber) throw Error("The version \"" + entry.Version() + "\" has a part that is no number");
    return number;
}

/// "2.10" comes before "2.9" and "3.1.2" before "3.1"; only the parts that both have are read as numbers.
bool IsNewer(const VersionHistoryViewModel& a, const VersionHistoryViewModel& b) {
    const QStringList left = a.Version().split('.');
    const QStringList right = b.Version().split('.');
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        const int mine = NumberOf(left[i], a);
        const int theirs = NumberOf(right[i], b);
        if (mine != theirs) return mine > theirs;
    }
    return left.size() > right.size();
}

}  // namespace

void VersionHistoryViewModel::Parse(const SFSObject& data) {
    version = ReadOr(data, "version", "");
    text = ReadOr(data, "text", "");
}

void VersionHistoryNotifications::Parse(const SFSObject& notifications) {
    const auto entries =
        SFSUtils::GetArray(ReadOr<SFSArray>(notifications, "versionHistory"), ParseAs<VersionHistoryViewModel>);
    // Sorted aside, so that a version that is no number leaves the history as it was.
    std::vector<VersionHistoryViewModel> sorted = data;
    sorted.insert(sorted.end(), entries.begin(), entries.end());
    std::ranges::stable_sort(sorted, IsNewer);
    data = std::move(sorted);
}

}  // namespace tessel
