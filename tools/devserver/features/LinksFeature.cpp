#include "devserver/DevServer.h"

namespace tessel::devserver {
namespace {

/// Hands out the links that players share or open: a personal invitation and the survey.
class LinksFeature : public Feature {
public:
    explicit LinksFeature(DevServer& server) : Feature(server) {
        server.OnCommand("get_invite_link", this, &LinksFeature::SendInviteLink);
        server.OnCommand("gsl", this, &LinksFeature::SendSurveyLink);
    }

private:
    SFSObject Fixture() const { return server.fixtures.Get<SFSObject>("links"); }

    /// One link per player and kind, so that a friend who follows it can be told who invited them.
    void SendInviteLink(Account& sender, const SFSObject& params) {
        static const QStringList kinds{"referral", "join_room"};
        const int shareType = params.Require<int>("t");
        if (shareType < 0 || shareType >= kinds.size()) return;
        const QString link =
            QString("%1/%2/%3").arg(Fixture().Get<QString>("invite"), kinds[shareType]).arg(sender.DbId());
        sender.Push("get_invite_link", {{"inviteLink", link}});
    }

    /// A hall without a survey says so, and the app tells the player.
    void SendSurveyLink(Account& sender, const SFSObject&) {
        const QString link = Fixture().Get<QString>("survey");
        SFSObject answer{{"s", !link.isEmpty()}};
        if (!link.isEmpty()) answer.Put("l", link);
        sender.Push("ssl", answer);
    }
};

const RegisterFeature<LinksFeature> registration;

}  // namespace
}  // namespace tessel::devserver
