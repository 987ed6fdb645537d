#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel {

/// A well-formed message for each command that has content, by command. The sign-in's three pushes are the server's.
const SFSObject& MessageSamples();

}  // namespace tessel
