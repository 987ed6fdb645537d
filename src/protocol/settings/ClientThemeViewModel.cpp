/*
 * Reads a seasonal theme and tells when the app's own look applies instead.
 */
#include "protocol/settings/ClientThemeViewModel.h"

#include "net/SFSUtils.h"
#include "platform/system/Clock.h"

namespace tessel {

bool ClientThemeViewModel::IsDefault() const {
    // The season ends at endDateMs itself, not one millisecond later.
    return bundleName.isEmpty() || Clock::UtcMs() >= endDateMs;
}

void ClientThemeViewModel::Parse(const SFSObject& data) {
    constexpr qint64 longAgo = 1'590'267'600'000;
    bundleName = ReadOr(data, "appBundle", "");
    // A theme sent without an end date counts as over, even if it names a bundle.
    endDateMs = ReadOr(data, "endDate", longAgo);
}

}  // namespace tessel
