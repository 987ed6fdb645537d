/*
 * Keeps one global chat channel in memory and sends room emoji. Subscribing adds an account's id
 * to the listeners and sends it the history; each new line then joins the history and goes out to
 * the listeners. Opening and spoken lines are both made by Line, which numbers them from one
 * counter. The history is filled from fixtures on first use, so code must reach it through
 * History() before touching the field directly.
 */
#include "devserver/DevServer.h"
#include "devserver/features/LobbyFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

constexpr int globalChannel = 1;
constexpr size_t keptLines = 30;
constexpr qint64 msBetweenOpeningLines = 140'000;

/// The global chat with its megaphones, and the emoji of a room.
class ChatFeature : public Feature {
public:
    explicit ChatFeature(DevServer& server) : Feature(server) {
        server.OnCommand("si", this, &ChatFeature::Subscribe);
        server.OnCommand("usi", this, &ChatFeature::Unsubscribe);
        server.OnCommand("gm", this, &ChatFeature::Say);
        server.OnCommand("send_emoji", this, &ChatFeature::SendEmoji);
    }

    // Listeners are kept by id, so a signed-out account has to be taken out here or Say would go
    // on pushing lines to it.
    void OnSignedOut(Account& account) override { listeners.erase(account.DbId()); }

private:
    // Each call uses up a message id, starting at 1, so call it just once for a line that is to be
    // both stored and sent.
    SFSObject Line(const Account& sender, const QString& text, qint64 dateMs) {
        return {{"i", sender.DbId()},
                {"n", sender.DisplayName()},
                {"p", sender.Variables().Get<QString>("profilePhoto")},
                {"f", int(sender.Number("display_badge_id"))},
                {"x", ++lastMessageId},
                {"m", text},
                {"d", dateMs}};
    }

    /// The regulars have been talking before anyone comes.
    std::deque<SFSObject>& History() {
        // The exchange returns the old flag while setting it: the first call gets false and goes
        // on to fill the history, later calls return at once.
        if (std::exchange(hasHistory, true)) return history;
        const auto texts = server.fixtures.Get<QStringList>("globalChat");
        const std::vector<Account*>& regulars = server.Get<LobbyFeature>().Regulars();
        for (int index = 0; index < texts.size(); ++index) {
            // Opening lines are spaced 140 seconds apart and end in the past: of three texts, the
            // first is dated 420 seconds ago and the last 140.
            const qint64 dateMs = Clock::UtcMs() - (texts.size() - index) * msBetweenOpeningLines;
            // Stepping by three mixes the speakers: with five regulars the order is 0, 3, 1, 4, 2.
            history.push_back(Line(*regulars.at(index * 3 % regulars.size()), texts[index], dateMs));
        }
        return history;
    }

    // History and single new lines travel in the same "ir" message, always as an array under "p".
    static void Push(Account& listener, const std::deque<SFSObject>& lines) {
        SFSArray batch;
        for (const SFSObject& line : lines) batch.Add(line);
        listener.Push("ir", {{"ch", globalChannel}, {"p", batch}});
    }

    void Subscribe(Account& sender, const SFSObject& params) {
        if (params.Get<int>("ch") != globalChannel) return;
        // The set keeps one entry per account, so subscribing again sends the history once more
        // but does not double later lines.
        listeners.insert(sender.DbId());
        Push(sender, History());
    }

    void Unsubscribe(Account& sender, const SFSObject& params) {
        if (params.Get<int>("ch") == globalChannel) listeners.erase(sender.DbId());
    }

    void Say(Account& sender, const SFSObject& params) {
        const bool isMegaphone = params.Get<bool>("t");
        // The check keeps the megaphone count from falling below zero.
        if (isMegaphone && sender.Number("megaphone") > 0) sender.AddTo("megaphone", -1);
        SFSObject line = Line(sender, params.Require<QString>("m"), Clock::UtcMs());
        line.Put("t", isMegaphone);
        History().push_back(line);
        // One line was just added, so dropping one is enough: the 31st pushes out the oldest. The
        // field can be used directly because History() ran on the line before.
        if (history.size() > keptLines) history.pop_front();

        // The sender's app shows an ordinary line by itself.
        for (const int dbId : listeners) {
            if (isMegaphone || dbId != sender.DbId()) Push(*server.FindAccount(dbId), {line});
        }
    }

    void SendEmoji(Account& sender, const SFSObject& params) {
        // An emoji from someone in no room is dropped without an answer.
        Room* room = sender.CurrentRoom();
        if (room)
            room->Broadcast("send_emoji",
                            {{"senderDbId", sender.DbId()}, {"bundleName", params.Require<QString>("bundleName")}});
    }

    std::set<int> listeners;
    std::deque<SFSObject> history;
    bool hasHistory = false;
    int lastMessageId = 0;
};

const RegisterFeature<ChatFeature> registration;

}  // namespace

}  // namespace tessel::devserver
