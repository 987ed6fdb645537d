/*
 * Binds an account to one of two fixed provider logins and reports the outcome to the client. The
 * server's logins decide who owns a provider's user; the "account_linking" variable mirrors that
 * for the account, and is written on linking and again at login.
 */
#include "devserver/DevServer.h"

namespace tessel::devserver {
namespace {

/// Linking an account to the sandbox providers' one user each, and asking for its deletion.
class AccountLinksFeature : public Feature {
public:
    explicit AccountLinksFeature(DevServer& server) : Feature(server) {
        server.OnCommand("link_account", this, &AccountLinksFeature::Link);
        server.OnCommand("du", this, &AccountLinksFeature::Delete);
    }

    void OnLogin(Account& account, Login& login) override {
        for (const auto& [type, provider] : providers) {
            // Also marks an account that came in under the provider's login name without ever
            // sending link_account.
            if (server.FindLogin(provider.loginName) == &account) MarkLinked(account, provider);
        }
    }

private:
    struct Provider {
        QString loginName;
        QString variableKey;
    };

    // The numbers travel to the client, so the order matters: 0, 1, 2.
    enum LinkResult { Linked, BelongsToAnother, Failed };

    static SFSObject ProfileOf(const Account& account) {
        return {{"uid", account.DbId()},
                {"firstName", account.DisplayName()},
                {"profilePhoto", account.Variables().Get<QString>("profilePhoto")},
                {"chip", account.Number("coin")},
                {"tesselMoney", account.Number("tessel_money")}};
    }

    static void MarkLinked(Account& account, const Provider& provider) {
        // Changes a copy and puts the whole object back, so a link to the other provider is kept.
        SFSObject links = account.Variables().Get<SFSObject>("account_linking");
        links.Put(provider.variableKey, provider.loginName);
        account.SetVariables({{"account_linking", links}});
    }

    void Link(Account& sender, const SFSObject& params) {
        const int type = params.Get<int>("accountType");
        // Failed stands for a type that is not in the map, such as 1.
        SFSObject answer{{"accountType", type}, {"linkResult", int(Failed)}};
        if (const auto provider = providers.find(type); provider != providers.end()) {
            const Account* owner = server.FindLogin(provider->second.loginName);
            // A user whom nobody owns, or whom the sender already has, is linked, so repeating a
            // link succeeds again. If another account owns it, no link changes and the answer
            // carries both profiles.
            if (owner && owner != &sender) {
                answer.Put("linkResult", int(BelongsToAnother));
                answer.Put("currentProfile", ProfileOf(sender));
                answer.Put("alreadyLinkedProfile", ProfileOf(*owner));
            } else {
                server.LinkLogin(provider->second.loginName, sender);
                MarkLinked(sender, provider->second);
                answer.Put("linkResult", int(Linked));
            }
        }
        sender.Push("link_account_response", answer);
    }

    void Delete(Account& sender, const SFSObject&) {
        server.After(0.5, this, [&sender] { sender.Disconnect(sfs::DisconnectionCode::Kick); });
    }

    /// By "accountType".
    const std::map<int, Provider> providers{{0, {"sandbox-facebook-user", "facebook_linked"}},
                                            {2, {"sandbox-google-user", "play_games_linked"}}};
};

const RegisterFeature<AccountLinksFeature> registration;

}  // namespace
}  // namespace tessel::devserver
