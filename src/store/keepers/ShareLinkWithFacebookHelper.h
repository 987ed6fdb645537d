#pragma once

#include "net/facebook/FBBridgeResponses.h"

namespace tessel::store::ShareLinkWithFacebookHelper {

/// Opens Facebook's share dialog, and reports a share however that ends. Throws for a malformed link.
void Share(const QString& shareLink, const QString& shareSubject, const QString& shareMessage,
           std::function<void(const FBBridgeShareResponse&)> callBack);

}  // namespace tessel::store::ShareLinkWithFacebookHelper
