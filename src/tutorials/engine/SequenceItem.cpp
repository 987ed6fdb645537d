/*
 * Runs a command step by passing its stored name and message to SFSObserver.
 */
#include "tutorials/engine/SequenceItem.h"

#include "net/SFSObserver.h"

namespace tessel::tutorials {

void SequenceItemCommand::Execute() const {
    SFSObserver::ExecuteCmd(commandName, command);
}

}  // namespace tessel::tutorials
