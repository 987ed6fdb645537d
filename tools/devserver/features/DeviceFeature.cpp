#include "devserver/DevServer.h"

namespace tessel::devserver {
namespace {

/// Acknowledges what a device reports once: its push token and where its install came from.
class DeviceFeature : public Feature {
public:
    explicit DeviceFeature(DevServer& server) : Feature(server) {
        server.OnCommand("setpushregistrationid",
                         [](Account& sender, const SFSObject&) { sender.Push("setresultpushregistration"); });
        server.OnCommand("set_adjust_attribute", [](Account& sender, const SFSObject&) {
            sender.Push("set_adjust_attribute", {{"isSuccess", true}});
        });
    }
};

const RegisterFeature<DeviceFeature> registration;

}  // namespace

}  // namespace tessel::devserver
