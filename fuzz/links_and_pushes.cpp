// Links that open the app and push messages reach a signed-in app in its lobby, which runs the action they carry.
//
// The first byte chooses the road: 0 takes the rest as a link's whole text, 1 as the JSON payload of a link of ours,
// 2 as a push message's data, in pieces that alternate key and value, each ended by a zero byte.

#include <QJsonArray>
#include <QUrl>

#include "net/actions/SFSActions.h"
#include "platform/services/AppLinks.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/system/Json.h"
#include "protocol/settings/AutoLbConfig.h"
#include "rig/AppRig.h"
#include "rig/FuzzedInput.h"
#include "store/startup/DynamicLinkHelper.h"
#include "store/startup/PushNotificationHelper.h"
#include "ui/navigation/MenuManager.h"

namespace {

using namespace tessel;
using namespace tessel::fuzz;

/// The lobby follows links and pushes as often as they come.
void FollowEveryAction() {
    QJsonArray popups;
    for (const AUTO_LB kind : {AUTO_LB::PUSH_DEEP_LINK, AUTO_LB::FIREBASE_DEEP_LINK})
        popups.append(QJsonObject{{"reason", int(kind)}, {"sessionShowCount", 999}, {"sameTimeShowCount", 999}});
    Local<LocalRemoteConfig>().Publish("auto_lb_config", Json::Write(popups));
}

RigKeeper& Keeper() {
    // Never destroyed: when the process ends, Qt has dropped what the app would need to close.
    static RigKeeper& keeper = *new RigKeeper(
        [](AppRig& rig) {
            FollowEveryAction();
            rig.SignIn();
        },
        [] { return AppRig::IsAt(Menus::MainLobby); }, 300);
    return keeper;
}

void Deliver(FuzzedInput& input) {
    switch (input.Byte() % 3) {
        case 0: return Local<LocalAppLinks>().Inject(input.Text());
        case 1:
            return Local<LocalAppLinks>().Inject("https://tessel.example/go?jref=" +
                                                 QUrl::toPercentEncoding(QString::fromUtf8(input.Rest())));
        default:
            IPushMessaging::MessageData data;
            while (!input.IsEmpty()) {
                const QString key = input.Text();
                data[key] = input.Text();
            }
            return Local<LocalPushMessaging>().InjectMessage(data);
    }
}

/// What the lobby does on its next visit, for what it has not run yet.
void RunHeldActions() {
    store::PushNotificationHelper& pushes = store::PushNotificationHelper::Instance();
    if (pushes.HasActionData()) SFSActions::Execute(*std::exchange(pushes.AdditionalData, std::nullopt));
    store::DynamicLinkHelper& links = store::DynamicLinkHelper::Instance();
    if (!links.HasDynamicLink()) return;
    SFSActions::Execute(links.DynamicDynamicLink());
    links.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppRig& rig = Keeper().Rig();
    FuzzedInput input(data, size);
    Deliver(input);
    rig.Advance(0.2);
    RunHeldActions();
    rig.Advance(0.5);
    MenuManager::CloseAllMenus(Menus::MainLobby);
    rig.Advance(0.3);
    return 0;
}
