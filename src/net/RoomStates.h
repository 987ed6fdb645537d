#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// Whether a room lets its users chat.
NAMED_ENUM(CHAT_STATES, ACTIVE = 0, CLOSED_BY_SERVER = 1, CLOSED_FOR_THIS_GAME = 2);

/// Whether emoji can be sent. The room decides the first three; the rest are the emoji panel's own reasons.
NAMED_ENUM(EMOJI_STATES, ACTIVE = 0, CLOSED_BY_SERVER = 1, CLOSED_FOR_THIS_GAME = 2, NEED_ACTIVATE = 3,
           NEED_TO_EXCHANGE = 4, LOCKED_FOR_CHEAT = 5, NO_ITEM = 6, LOCKED_FOR_CHEAT_KILLER = 7);

}  // namespace tessel
