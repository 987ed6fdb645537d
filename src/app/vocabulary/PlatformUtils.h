#pragma once

#include <QString>

/// The platform ids and names that the server knows.
namespace tessel::PlatformUtils {

/// The "platformId" of payment requests.
int CurrentPlatformId();
QString CurrentPlatformName();
/// The id of the platform with exactly that name. Throws when there is none.
int GetPlatform(const QString& platform);

}  // namespace tessel::PlatformUtils
