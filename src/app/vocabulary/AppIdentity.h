#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// The apps of our family.
NAMED_ENUM(TESSEL_APP, BATAK = 1, OKEY101 = 2, OKEY = 3, PISTI = 4, TESSEL = 5, SPADES = 6);

/// The app stores that a build can be made for.
NAMED_ENUM(STORES, AMAZON_STORE = 1, APPLE_STORE = 8, GOOGLE_PLAY = 11, FACEBOOK_STORE = 17, WINDOWS_STORE = 20,
           APP_GALLERY = 21);

/// Whether the user allows ad tracking on this device.
NAMED_ENUM(IDFA_AUTHORIZATION_STATUS, Unavailable = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3);

}  // namespace tessel
