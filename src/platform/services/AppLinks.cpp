/*
 * Passes an injected link to OnLinkReceived later, through AnswerLater, not within the call.
 */
#include "platform/services/AppLinks.h"

namespace tessel {

IAppLinks& IAppLinks::LocalProvider() {
    return Local<LocalAppLinks>();
}

void LocalAppLinks::Inject(const QString& link) {
    AnswerLater([this, link] { OnLinkReceived.Execute(link); });
}

}  // namespace tessel
