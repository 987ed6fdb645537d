#pragma once

#include "app/bridge/NativeUtilsFactory.h"
#include "net/authenticators/IAuthenticator.h"

namespace tessel {

/// The device itself is the account, so there is nothing to ask and nothing to fail.
class GuestAuthenticator : public IAuthenticator {
public:
    void Logout() override {}
    void Login(Done callBack, bool) override { callBack(std::nullopt); }
    QString UserName() const override { return NativeUtilsFactory::DeviceUniqueIdentifier(); }
    QString AccessToken() override { return {}; }
    void SetRefreshToken(const QString&) override {}
};

}  // namespace tessel
