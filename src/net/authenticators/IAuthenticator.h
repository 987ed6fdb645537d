#pragma once

#include <memory>
#include <optional>

#include "app/vocabulary/Login.h"
#include "platform/system/Callback.h"

namespace tessel {

class ISFSRequest;

/// Signs the player in with one kind of account, and supplies what the game server's login carries.
class IAuthenticator : public Tracked {
public:
    /// No error means success.
    using Done = std::function<void(std::optional<LOGIN_ERRORS>)>;

    virtual ~IAuthenticator() = default;

    virtual void Logout() = 0;
    /// `grantAllPermission` allows asking the player; a reconnect does not.
    virtual void Login(Done callBack, bool grantAllPermission) = 0;
    virtual QString UserName() const = 0;
    virtual QString AccessToken() = 0;
    /// Null when there are none.
    virtual std::shared_ptr<ISFSRequest> Details() const { return nullptr; }
    /// What the game server returns after a login or an account link.
    virtual void SetRefreshToken(const QString& token) = 0;
};

}  // namespace tessel
