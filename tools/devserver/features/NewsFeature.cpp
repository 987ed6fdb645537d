/*
 * Decorates the news sent to a player and answers the feed's and the contact form's commands.
 * Marks for read and clicked entries are kept per account and entry id; the commands record them,
 * and AddNotifications later turns them into flags on the outgoing copy. For English accounts the
 * texts are swapped first, from an optional fixture. Feedback gets a canned reply after a delay.
 */
#include "devserver/DevServer.h"

namespace tessel::devserver {
namespace {

/// The news feed, which remembers what each player has read and clicked, and the contact form.
class NewsFeature : public Feature {
public:
    explicit NewsFeature(DevServer& server) : Feature(server) {
        server.OnCommand("readnewsfeed", this, &NewsFeature::Read);
        server.OnCommand("news_feed_action_clicked", this, &NewsFeature::Click);
        server.OnCommand("setcontacttypes", this, &NewsFeature::SendTopics);
        server.OnCommand("userfeedback", this, &NewsFeature::AnswerFeedback);
    }

    void AddNotifications(Account& account, SFSObject& notifications) override {
        if (account.IsEnglish()) Translate(notifications);
        SFSArray entries;
        // Works on the entries as Translate left them. A flag is only ever set to true; without a
        // mark, the entry keeps whatever it came with.
        for (const auto& stored : notifications.Get<SFSArray>("announcements2")) {
            SFSObject entry = stored.As<SFSObject>();
            const Mark mark{account.DbId(), entry.Get<int>("id")};
            if (read.contains(mark)) entry.Put("didRead", true);
            if (clicked.contains(mark)) entry.Put("actionClicked", true);
            entries.Add(entry);
        }
        notifications.Put("announcements2", entries);
    }

private:
    /// A player and an entry.
    using Mark = std::pair<int, int>;

    // Without the fixture this is an empty object, so the lookups in it find nothing and the
    // original texts stay.
    SFSObject English() const { return server.fixtures.Find<SFSObject>("english").value_or(SFSObject()); }

    /// An entry without an English text keeps the one that it has.
    void Translate(SFSObject& notifications) const {
        const SFSObject english = English();
        const SFSObject versions = english.Find<SFSObject>("versionHistory").value_or(SFSObject());
        SFSArray history;
        // A missing history is treated as empty, and an empty list is then put in its place.
        for (const auto& stored : notifications.Find<SFSArray>("versionHistory").value_or(SFSArray())) {
            SFSObject entry = stored.As<SFSObject>();
            if (const auto text = versions.Find<QString>(entry.Get<QString>("version"))) entry.Put("text", *text);
            history.Add(entry);
        }
        notifications.Put("versionHistory", history);

        const SFSObject texts = english.Find<SFSObject>("announcements2").value_or(SFSObject());
        SFSArray entries;
        for (const auto& stored : notifications.Get<SFSArray>("announcements2")) {
            SFSObject entry = stored.As<SFSObject>();
            // The English texts are keyed by the entry's id written as text, so entry 12 looks
            // under "12". The three parts are replaced one by one; an entry with only an English
            // subject keeps its own message.
            const SFSObject text = texts.Find<SFSObject>(QString::number(entry.Get<int>("id"))).value_or(SFSObject());
            for (const char* key : {"shortSubject", "subject", "message"}) {
                if (const auto words = text.Find<QString>(key)) entry.Put(key, *words);
            }
            entries.Add(entry);
        }
        notifications.Put("announcements2", entries);
    }

    void Read(Account& sender, const SFSObject& params) {
        // The marks are sets, so reporting an entry again changes nothing.
        for (const int id : params.Get<std::vector<int>>("ids")) read.insert({sender.DbId(), id});
    }

    void Click(Account& sender, const SFSObject& params) { clicked.insert({sender.DbId(), params.Get<int>("id")}); }

    void SendTopics(Account& sender, const SFSObject& params) {
        // The language comes from the request, not from the account as in AddNotifications; any
        // code other than "turkish" gets the English topics.
        const bool isTurkish = params.Get<QString>("languageCode") == "turkish";
        sender.Push("setcontacttypes",
                    server.fixtures.Get<SFSObject>("contactTopics").Get<SFSObject>(isTurkish ? "turkish" : "english"));
    }

    void AnswerFeedback(Account& sender, const SFSObject& params) {
        SFSObject answer = server.fixtures.Get<SFSObject>("supportAnswer");
        // Counts up across all accounts, so no two replies share an id; the first is 9001.
        answer.Put("id", ++lastAnswerId);
        answer.Put("subject", params.Get<QString>("subject"));
        const auto english = English().Find<QString>("supportAnswer");
        if (sender.IsEnglish() && english) answer.Put("message", *english);
        // The answer is copied into the callback, but the sender is held by reference, so the
        // account has to outlive the delay.
        server.After(5, this, [&sender, answer] { sender.Push("addnewsfeed", answer); });
    }

    std::set<Mark> read;
    std::set<Mark> clicked;
    int lastAnswerId = 9000;
};

const RegisterFeature<NewsFeature> registration;

}  // namespace
}  // namespace tessel::devserver
