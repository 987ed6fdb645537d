/*
 * Checks a link, passes it to Facebook's share dialog and counts the share once the dialog
 * answers.
 */
#include "store/keepers/ShareLinkWithFacebookHelper.h"

#include "net/facebook/FacebookAuthenticator.h"
#include "platform/system/Error.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel::store::ShareLinkWithFacebookHelper {

void Share(const QString& shareLink, const QString& shareSubject, const QString& shareMessage,
           std::function<void(const FBBridgeShareResponse&)> callBack) {
    const QUrl uri(shareLink);
    // A link without a scheme is relative and is refused too. The throw comes before the dialog
    // opens, so callBack is not run.
    if (!uri.isValid() || uri.isRelative()) throw Error("Not a link to share: " + shareLink);
    FacebookAuthenticator::ShareLink({uri, shareSubject, shareMessage},
                                     [callBack](const FBBridgeShareResponse& result) {
                                         // An empty callBack is allowed; the share is still
                                         // counted.
                                         if (callBack) callBack(result);
                                         AnalyticFactory::Instance().Share();
                                     });
}

}  // namespace tessel::store::ShareLinkWithFacebookHelper
