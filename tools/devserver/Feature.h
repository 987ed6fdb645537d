#pragma once

#include <memory>

#include "devserver/Faults.h"
#include "platform/sfs/SFSObject.h"
#include "platform/system/Callback.h"

namespace tessel::devserver {

class Account;
class DevServer;
class Room;

/// A login whose zone and password were right.
struct Login {
    const SFSObject params;
    /// Becomes the "data" of the login event.
    SFSObject answer;
    std::optional<Refusal> refusal;
};

/// A public message on its way to the room.
struct ChatLine {
    QString text;
    std::optional<SFSObject> data;
    bool isDropped = false;
};

/// One area's share of the server. Its constructor adds commands and routes; the hooks are in the order they run.
/// Features are made in no set order, so reach another one (`server.Get<T>()`) or an account only after construction.
class Feature : public Tracked {
public:
    explicit Feature(DevServer& server) : server(server) {}
    virtual ~Feature() = default;

    /// Once all features exist: the place to add bots.
    virtual void OnStarted() {}
    /// For players, not for bots.
    virtual void OnAccountCreated(Account& account) {}
    virtual void OnLogin(Account& account, Login& login) {}
    /// The place to set user variables.
    virtual void BeforeSignIn(Account& account) {}
    virtual void AddGameSettings(Account& account, SFSObject& settings) {}
    virtual void AddAccountData(Account& account, SFSObject& data) {}
    virtual void AddNotifications(Account& account, SFSObject& notifications) {}
    virtual void AfterSignIn(Account& account) {}
    virtual void OnPublicMessage(Account& sender, ChatLine& line) {}
    /// After a logout or a lost line, while the account is still in its room.
    virtual void OnSignedOut(Account& account) {}
    virtual void OnLeftRoom(Account& account, Room& room, int playerId) {}

protected:
    DevServer& server;
};

using FeatureFactory = std::unique_ptr<Feature> (*)(DevServer&);
/// Filled before `main` and constant afterwards.
std::vector<FeatureFactory>& FeatureFactories();

/// One constant of this type in the feature's .cpp puts it into every server.
template <class T>
struct RegisterFeature {
    RegisterFeature() {
        FeatureFactories().push_back(
            [](DevServer& server) -> std::unique_ptr<Feature> { return std::make_unique<T>(server); });
    }
};

}  // namespace tessel::devserver
