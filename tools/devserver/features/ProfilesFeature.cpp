/*
 * Keeps private conversations and unread marks in memory and writes avatars and blocks into the
 * account's own variables. A relayed message is stored, marked unread for its receiver and then
 * pushed; the mark shows up in the receiver's notifications until "read_messages" clears it.
 * Avatars come from a fixture, which also supplies the store's offers for them.
 */
#include "devserver/DevServer.h"
#include "devserver/features/StoreFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {

namespace {

// The product type under which the store looks up an avatar's offers.
constexpr int avatarProduct = 19;

/// Avatars, blocks and private messages.
class ProfilesFeature : public Feature {
public:
    explicit ProfilesFeature(DevServer& server) : Feature(server) {
        server.OnCommand("get_avatar_list",
                         [this](Account& sender, const SFSObject&) { sender.Push("get_avatar_list", Catalogue()); });
        server.OnCommand("update_avatar", this, &ProfilesFeature::Wear);
        server.OnCommand("blockuser", this, &ProfilesFeature::Block);
        server.OnCommand("buddymessage", this, &ProfilesFeature::Relay);
        server.OnCommand("getmessages", this, &ProfilesFeature::SendHistory);
        server.OnCommand("read_messages", [this](Account& sender, const SFSObject& params) {
            // Clears the sender's mark as a whole, however many messages it stood for. Fetching
            // the history does not do this.
            unread[sender.DbId()].erase(params.Get<int>("dbId"));
        });
    }

    void OnStarted() override {
        // The avatar is looked up when the source is called, by its id in the catalogue.
        server.Get<StoreFeature>().offerSources[avatarProduct] = [this](Account&, int id) {
            return Avatar(id).Get<SFSArray>("exchangeDurations");
        };
    }

    void AddNotifications(Account& account, SFSObject& notifications) override {
        auto senders = notifications.Get<std::vector<qint64>>("chatData");
        // Added to the senders already in chatData. A sender appears once here, even after several
        // messages, because the marks are a set.
        for (const int sender : unread[account.DbId()]) senders.push_back(sender);
        notifications.Put("chatData", senders);
    }

private:
    SFSObject Catalogue() const { return server.fixtures.Get<SFSObject>("avatarList"); }

    SFSObject Avatar(int id) const {
        for (const sfs::SFSValue& element : Catalogue().Get<SFSArray>("avatars")) {
            if (element.As<SFSObject>().Get<int>("id") == id) return element.As<SFSObject>();
        }
        // An unknown id gives an empty object, which has no name for Wear to require.
        return {};
    }

    void Wear(Account& sender, const SFSObject& params) {
        const QString name = Avatar(params.Require<int>("avatarId")).Require<QString>("name");
        // The variable holds the picture's URL, not the avatar's id.
        sender.SetVariables({{"profilePhoto", server.PictureUrl(name)}});
    }

    // An unblocked player leaves the list, as the client hides whoever is on it.
    void Block(Account& sender, const SFSObject& params) {
        // This is a copy; the change takes effect only when SetVariables writes the whole list
        // back.
        auto statuses = sender.Variables().Get<SFSObject>("blockedUsers");
        const QString blocked = QString::number(params.Require<int>("dbId"));
        const int status = params.Require<int>("blockType");
        // Put returns a value, so it is cast to void to give both branches the same type.
        status == 0 ? statuses.Remove(blocked) : void(statuses.Put(blocked, status));
        sender.SetVariables({{"blockedUsers", statuses}});
    }

    void Relay(Account& sender, const SFSObject& params) {
        Account* receiver = server.FindAccount(params.Require<int>("receiver"));
        // Messages go only to players on the sender's buddy list; others are dropped without an
        // answer, before an id is used up.
        if (!receiver || !sender.Buddies().contains(receiver->DbId())) return;
        const SFSObject message{{"id", ++lastMessageId},
                                {"sender", sender.DbId()},
                                {"receiver", receiver->DbId()},
                                {"message", params.Require<QString>("message")},
                                {"messageDate", Clock::UtcMs()}};
        Conversation(sender.DbId(), receiver->DbId()).push_front(message);
        // Marked before the push, so the message still counts as unread if the receiver does not
        // see it now.
        unread[receiver->DbId()].insert(sender.DbId());
        receiver->Push("buddymessage", message);
    }

    void SendHistory(Account& sender, const SFSObject& params) {
        const int other = params.Require<int>("userDbId");
        SFSArray messages;
        // For two players who never wrote to each other, the lookup creates an empty conversation
        // and an empty list is sent.
        for (const SFSObject& message : Conversation(sender.DbId(), other)) messages.Add(message);
        sender.Push("setmessages", {{"userDbId", other}, {"messages", messages}});
    }

    /// Newest first.
    std::deque<SFSObject>& Conversation(int one, int other) { return conversations[std::minmax(one, other)]; }

    std::map<std::pair<int, int>, std::deque<SFSObject>> conversations;
    /// Each player's senders of unread messages.
    std::map<int, std::set<int>> unread;
    // Shared by all conversations, so an id is unique across them.
    int lastMessageId = 0;
};

const RegisterFeature<ProfilesFeature> registration;

}  // namespace

}  // namespace tessel::devserver
