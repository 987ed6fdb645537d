/*
 * Answers the "tutorialfinish" command: Finish marks the tutorial in a string of flags kept among
 * the account's variables, then credits the reward RewardOf finds in the fixture settings.
 */
#include "devserver/DevServer.h"
#include "devserver/features/GoodsFeature.h"

namespace tessel::devserver {
namespace {

constexpr char finishedFlags[] = "tutorial_complete";
constexpr int maxTutorialId = 64;

/// Remembers which tutorials an account has taken, and pays for one that was played to its end.
class TutorialsFeature : public Feature {
public:
    explicit TutorialsFeature(DevServer& server) : Feature(server) {
        server.OnCommand("tutorialfinish", this, &TutorialsFeature::Finish);
    }

private:
    void Finish(Account& sender, const SFSObject& params) {
        const int id = params.Get<int>("gameType");
        if (id < 1 || id > maxTutorialId) return;
        QString flags = sender.Variables().Get<QString>(finishedFlags);
        // Only the first report of a tutorial counts, so one first reported as unfinished earns
        // nothing later.
        if (flags.size() >= id && flags[id - 1] != '0') return;
        // Pads with '0' and never shortens: "1" with id 4 becomes "1000", then "1001".
        flags = flags.leftJustified(id, '0');
        flags[id - 1] = '1';
        sender.SetVariables({{finishedFlags, flags}});
        if (params.Get<bool>("isFinished")) GoodsFeature::Credit(sender, RewardOf(id));
    }

    SFSArray RewardOf(int id) const {
        for (const sfs::SFSValue& element :
             server.fixtures.Get<SFSObject>("settings").Get<SFSArray>("tutorialRewards")) {
            const auto entry = element.As<SFSObject>();
            if (entry.Get<int>("id") == id) return entry.Get<SFSArray>("reward");
        }
        // A tutorial without an entry yields an empty reward.
        return {};
    }
};

const RegisterFeature<TutorialsFeature> registration;

}  // namespace
}  // namespace tessel::devserver
