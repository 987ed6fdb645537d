#include "net/actions/SFSActions.h"

namespace tessel::SFSActions {

void Execute(const QString& json) {
    // TODO(net): parse the text and run its action.
}

}  // namespace tessel::SFSActions
