#pragma once

#include "net/SFSError.h"
#include "ui/dialogs/InfoBoxArgs.h"

namespace tessel::LoginBoxes {

/// The text of `key`, followed by the error's number in brackets.
QString GetLocalizationWithErrorCode(const QString& key, LOGIN_ERRORS error);
/// The generic box, with the error's number.
InfoBoxArgs SomethingWentWrong(LOGIN_ERRORS error);
/// For an error of the Facebook, Google or Apple sign-in.
InfoBoxArgs ForPlatformError(LOGIN_ERRORS error);
/// For a login that the game server refused.
InfoBoxArgs ForRefusal(const SFSError& refusal);
InfoBoxArgs GetMaintenanceInfoBox(const QString& plannedFinishAt, bool isBetRefunded = false);

}  // namespace tessel::LoginBoxes
