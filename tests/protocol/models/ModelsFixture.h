/*
 * Gives model tests a signed-in client, a development server in the same process and short helpers
 * to change server data and wait for the effect. SetUp lets GameManager store the settings,
 * account and notifications as the hub raises them, and the static accessors read them back.
 * Network events are handled only while a helper waits, so a test decides when the models change.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "devserver/BareClient.h"
#include "devserver/DevServer.h"
#include "devserver/Fixtures.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "support/LogLines.h"
#include "support/PlainFrames.h"

namespace tessel {

using devserver::FromJson;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The models behind a real client and the development server, with no scene. A log line nobody takes fails the test.
class ModelsFixture : public testing::Test, public Tracked {
protected:
    // The language is fixed because tests compare translated texts, and frames pass after each
    // step to let it finish. The GameManager listeners must be in place before SignIn, or the
    // models it brings would not be stored.
    void SetUp() override {
        Localization::Init();
        PassPlainFrames();
        Localization::SetLanguageCode("english");
        PassPlainFrames();
        Hub().OnSetGameSettings.AddListener(this, &GameManager::OnSetGameSettings);
        Hub().OnSetAccount.AddListener(this, &GameManager::OnSetAccountData);
        Hub().OnSetNotifications.AddListener(this, &GameManager::OnSetNotifications);
    }

    void TearDown() override { EXPECT_THAT(log.Take(), IsEmpty()); }

    static SFSObserver& Hub() { return SFSObserver::Instance(); }
    // Dereferences without a check, so the accessors may be used only once the matching model has
    // arrived, usually after SignIn.
    static AccountViewModel& Account() { return *GameManager::Account(); }
    static GameSettingsViewModel& Settings() { return *GameManager::OnlineGameSettings(); }
    static SetNotificationsViewModel& Notifications() { return *GameManager::Notifications(); }

    void SignIn() {
        const auto client = std::make_shared<sfs::SmartFox>();
        EngineSmartFoxManager::RegisterSmartfox(client);
        Hub().Register(*client);
        // Connecting and logging in are two separate waits, as the login can be sent only over an
        // open connection. The arrival of the notifications is taken as the end of signing in.
        RunUntilRaised(Hub().OnConnection, [&] { client->Connect("127.0.0.1", server.Port()); });
        RunUntilRaised(Hub().OnSetNotifications, [&] { client->Send(devserver::GuestLogin(server, "phone")); });
    }

    /// Returns once the client has handled all that the server sent so far.
    void Settle() {
        // Messages are handled in the order they were sent, so when this one is raised the earlier
        // ones are done.
        RunUntilRaised(Hub().OnSetResultPushRegistration,
                       [this] { server.Player().Push("setresultpushregistration"); });
    }

    void SetVariables(const char* json) {
        server.Player().SetVariables(FromJson(json));
        Settle();
    }

    void Push(const QString& cmd, const char* json = "{}") {
        server.Player().Push(cmd, FromJson(json));
        Settle();
    }

    /// The parameters of the first such request.
    SFSObject Sent(const QString& cmd) {
        // A request is still on its way when Send returns, hence the wait.
        devserver::RunUntil(server, [&] { return !server.Received(cmd).empty(); });
        return server.Received(cmd).at(0);
    }

    /// The log since the last call, as one text.
    std::string Logged() { return log.Take().join('\n').toStdString(); }

    devserver::DevServer server;

private:
    // Runs the cause and then the server and client until the channel is raised. The listener is
    // added first, so a signal raised by the cause itself is not missed.
    template <class Channel>
    void RunUntilRaised(Channel& channel, const Callback& cause) {
        // Owns the listener, which refers to a local variable and must not outlive this call.
        Tracked waiter;
        bool isRaised = false;
        channel.AddListener(&waiter, [&isRaised] { isRaised = true; });
        cause();
        // A failure leaves this function but not the calling test, which goes on with its next
        // line. Events are processed by hand because no scene does it.
        ASSERT_TRUE(devserver::RunUntil(server, [&isRaised] {
            EngineSmartFoxManager::SmartFoxInstance()->ProcessEvents();
            return isRaised;
        }));
    }

    LogLines log;
};

}  // namespace tessel
