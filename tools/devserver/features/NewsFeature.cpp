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
        SFSArray entries;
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

    void Read(Account& sender, const SFSObject& params) {
        for (const int id : params.Get<std::vector<int>>("ids")) read.insert({sender.DbId(), id});
    }

    void Click(Account& sender, const SFSObject& params) { clicked.insert({sender.DbId(), params.Get<int>("id")}); }

    void SendTopics(Account& sender, const SFSObject& params) {
        const bool isTurkish = params.Get<QString>("languageCode") == "turkish";
        sender.Push("setcontacttypes",
                    server.fixtures.Get<SFSObject>("contactTopics").Get<SFSObject>(isTurkish ? "turkish" : "english"));
    }

    void AnswerFeedback(Account& sender, const SFSObject& params) {
        SFSObject answer = server.fixtures.Get<SFSObject>("supportAnswer");
        answer.Put("id", ++lastAnswerId);
        answer.Put("subject", params.Get<QString>("subject"));
        server.After(5, this, [&sender, answer] { sender.Push("addnewsfeed", answer); });
    }

    std::set<Mark> read;
    std::set<Mark> clicked;
    int lastAnswerId = 9000;
};

const RegisterFeature<NewsFeature> registration;

}  // namespace
}  // namespace tessel::devserver
