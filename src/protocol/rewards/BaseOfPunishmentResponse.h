#pragma once

#include "app/vocabulary/Menus.h"
#include "net/ServerResponse.h"

namespace tessel {

/// The base of an answer that may carry a punishment, and names the screen that shows it.
class BaseOfPunishmentResponse : public ServerResponse {
public:
    virtual bool HasPunishment() const = 0;
    virtual Menus Menu() const = 0;
};

}  // namespace tessel
