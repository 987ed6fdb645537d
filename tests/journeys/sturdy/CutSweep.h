#pragma once

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

/// Plays one stretch of the app once to count the server's messages in it, and then again for each of them, with a
/// fresh app each time, cutting the line right behind that message. Each time the player must come back through the
/// reconnect screen to where the server says he is, and nothing may be lost or paid twice.
class CutSweep : public Journey {
protected:
    /// One run of the stretch, which starts and ends in the lobby. With a cut, the line drops behind that message.
    using Run = std::function<void(std::optional<int> cut)>;

    /// Sets `messageCount` and `cutCount`. For a closer look, TESSEL_CUTS_FROM and TESSEL_CUTS_UP_TO narrow the cuts.
    void Sweep(const Run& run) {
        SignIn();
        const size_t mark = server.Sent().size();
        run(std::nullopt);
        messageCount = int(server.Sent().size() - mark);
        const int count = messageCount;
        if (qEnvironmentVariableIsSet("TESSEL_VERBOSE")) {
            for (size_t at = mark; at < server.Sent().size(); ++at)
                std::cout << at - mark + 1 << " " << server.Sent()[at].name.toStdString() << "\n";
        }
        const int first = std::max(1, qEnvironmentVariableIntValue("TESSEL_CUTS_FROM"));
        const int last = qEnvironmentVariableIsSet("TESSEL_CUTS_UP_TO")
                             ? std::min(count, qEnvironmentVariableIntValue("TESSEL_CUTS_UP_TO"))
                             : count;
        for (int cut = first; cut <= last; ++cut) {
            if ((cut - 1) % shards.count != shards.index) continue;
            SCOPED_TRACE(testing::Message() << "cut after message " << cut << " of " << count);
            RestartApp();
            WaitForMenu(Menus::MainLobby);
            ++cutCount;
            try {
                run(cut);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            if (HasFailure()) break;
        }
    }

    /// From here on the server counts its messages, and drops the line behind the one numbered `cut`.
    void ArmCut(std::optional<int> cut) {
        armedCut = cut;
        reconnectScreens = 0;
        // A move in progress may hide a quick reconnect from a glance at the screen, but not from this.
        if (!MenuManager::OnMenuChangeEvent().IsListenerRegistered(this, &CutSweep::OnMenuChange))
            MenuManager::OnMenuChangeEvent().AddListener(this, &CutSweep::OnMenuChange);
        server.faults.dropAfterSent = cut;
    }
    bool WasCut() const { return armedCut && !server.faults.dropAfterSent; }

    /// Waits through the reconnect screen until the app has signed in again, which opens the lobby, and the lobby may
    /// go on to the table at once.
    void ComeBack(const QString& screenshot = {}) {
        armedCut.reset();
        WaitFor([this] { return reconnectScreens > 0; }, "the reconnect screen");
        if (!screenshot.isEmpty() && IsInFront(Menus::Reconnect)) {
            Advance(0.5);
            Screenshot(screenshot);
        }
        WaitFor([] { return IsInFront(Menus::MainLobby) || IsInFront(Menus::GameTable); }, "the app to sign in again",
                20);
        EXPECT_EQ(reconnectScreens, 1);
    }

    static bool IsInFront(Menus menu) { return MenuManager::CurrentMenu() == menu; }

    /// The balance that the app shows agrees with the server's.
    void ExpectChipsAgree() {
        WaitFor([this] { return GameManager::Account()->Chip() == server.Player().Number("coin"); },
                "the app's chips to be the server's", 2);
    }

    /// A long sweep is shared out, so that its tests can run side by side: this one takes every count-th cut.
    struct Shards {
        int index = 0;
        int count = 1;
    } shards;

    /// In the uncut run.
    int messageCount = 0;
    /// The runs with a cut.
    int cutCount = 0;

private:
    void OnMenuChange(const MenuChangeArgs& change) {
        if (change.CurrentMenu == Menus::Reconnect) ++reconnectScreens;
    }

    std::optional<int> armedCut;
    int reconnectScreens = 0;
};

}  // namespace tessel
