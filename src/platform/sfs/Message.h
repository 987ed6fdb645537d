#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel::sfs {

enum class Controller : quint8 { System = 0, Extension = 1 };
enum class Action : short;

/// What one frame carries, in either direction.
struct Message {
    Controller controller = Controller::System;
    Action action{};
    SFSObject parameters;

    bool operator==(const Message&) const = default;
};

}  // namespace tessel::sfs
