#include "devserver/DevServer.h"
#include "devserver/Fixtures.h"

namespace tessel::devserver {
namespace {

/// What every sign-in needs: the internet probe, the status answer and the player's stored settings.
class CoreFeature : public Feature {
public:
    explicit CoreFeature(DevServer& server) : Feature(server) {
        server.OnHttp("HEAD", "/", [](const WebRequest&) { return WebAnswer{}; });
        server.OnHttp("GET", "/public/server-status", [this](const WebRequest&) { return Status(); });
        server.OnCommand("setusersettings", this, &CoreFeature::StoreSettings);
        // The app's word that an idle player is still there: the traffic itself keeps the line open.
        server.OnCommand("empty", [](Account&, const SFSObject&) {});
    }

    void OnLogin(Account&, Login& login) override {
        if (login.params.ContainsKey("gpgsDetails")) login.answer.Put("gpgsRefreshToken", "sandbox-refresh-token");
    }

private:
    WebAnswer Status() const {
        if (server.faults.statusBody) return {.body = *server.faults.statusBody};
        QJsonObject status{{"server-ip", "127.0.0.1"}};
        if (server.faults.maintenance) status["maintenance"] = *server.faults.maintenance;
        return WebAnswer::Json(status);
    }

    void StoreSettings(Account& sender, const SFSObject& params) {
        const auto names = params.Require<QStringList>("settingName");
        const auto values = params.Require<std::vector<bool>>("setting");
        SFSObject settings;
        for (int index = 0; index < names.size(); ++index) settings.Put(names[index], values.at(index));
        Merge(sender.accountData, {{"appSettings", settings}});
    }
};

const RegisterFeature<CoreFeature> registration;

}  // namespace
}  // namespace tessel::devserver
