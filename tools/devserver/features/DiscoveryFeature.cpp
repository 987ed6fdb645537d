#include "devserver/DevServer.h"

namespace tessel::devserver {

namespace {

constexpr int block = 2;
constexpr int like = 1;
constexpr int discoveryProduct = 17;

/// People to swipe through, with matches when both liked each other. The people come from the fixture
/// "discoveryPeople"; each has an "id" of its own and may name an account in "dbId" that likes everyone back.
class DiscoveryFeature : public Feature {
public:
    explicit DiscoveryFeature(DevServer& server) : Feature(server) {
        server.OnCommand("getuserlist", this, &DiscoveryFeature::SendPeople);
        server.OnCommand("setdiscoveryresult", this, &DiscoveryFeature::Judge);
        server.OnCommand("exchange_product", this, &DiscoveryFeature::OnExchange);
        server.OnCommand("setfacebookpermission", [](Account& sender, const SFSObject&) {
            sender.accountData.Put("permissions", SFSObject{{"email", true}});
            sender.Push("permissiongranted", {{"emailGranted", true}});
        });
    }

private:
    SFSArray People() const { return server.fixtures.Get<SFSArray>("discoveryPeople"); }

    void SendPeople(Account& sender, const SFSObject& params) {
        // The app learns the free swipes left only from a change, so the hall tells them as people are asked for.
        sender.SetVariables({{"discovery", sender.Variables().Get<SFSObject>("discovery")}});
        const std::vector<int> excluded = params.Get<std::vector<int>>("excludeIds");
        const int gender = params.Get<int>("gender");
        const int ageMin = params.Get<int>("ageMin");
        const int ageMax = params.Get<int>("ageMax");
        SFSArray people;
        for (const sfs::SFSValue& value : People()) {
            const auto person = value.As<SFSObject>();
            const int id = person.Get<int>("id");
            const int age = person.Get<int>("age");
            const bool fits = (gender == 0 || person.Get<int>("gender") == gender) && age >= ageMin && age <= ageMax;
            if (fits && !judged[sender.DbId()].contains(id) && !std::ranges::count(excluded, id)) people.Add(person);
        }
        sender.Push("setuserlist", {{"people", people}, {"userListDepleted", people.Size() == 0}});
    }

    void Judge(Account& sender, const SFSObject& params) {
        const int id = params.Require<int>("discoveryId");
        const int result = params.Require<int>("discoveryResult");
        judged[sender.DbId()].insert(id);
        CountSwipe(sender);
        if (result == block || result != like) return;
        for (const sfs::SFSValue& value : People()) {
            const auto person = value.As<SFSObject>();
            if (person.Get<int>("id") != id || !person.Get<bool>("likesBack")) continue;
            sender.Push("discoverymatch",
                        {{"id", person.Get<int>("dbId")}, {"profilePhoto", person.Get<QString>("profilePhoto")}});
        }
    }

    /// Every swipe uses one of those left. The unlimited feature only gives many more, so its holder may still see
    /// the day's limit reached.
    void CountSwipe(Account& sender) {
        SFSObject discovery = sender.Variables().Get<SFSObject>("discovery");
        const int left = discovery.Get<int>("limit");
        if (left <= 0) return;
        discovery.Put("limit", left - 1);
        sender.SetVariables({{"discovery", discovery}});
    }

    /// The feature's swipes, and its expiry that the app reads along with "discovery", are told once the store has
    /// credited it.
    void OnExchange(Account& sender, const SFSObject& params) {
        if (params.Get<int>("type") != discoveryProduct) return;
        server.After(0, this, [this, dbId = sender.DbId()] {
            if (Account* buyer = server.FindAccount(dbId)) {
                SFSObject discovery = buyer->Variables().Get<SFSObject>("discovery");
                const int bought = server.fixtures.Get<int>("discoveryFeatureSwipes");
                discovery.Put("limit", std::max(discovery.Get<int>("limit"), bought));
                buyer->SetVariables({{"discovery", discovery}});
            }
        });
    }

    std::map<int, std::set<int>> judged;
};

const RegisterFeature<DiscoveryFeature> registration;

}  // namespace

}  // namespace tessel::devserver
