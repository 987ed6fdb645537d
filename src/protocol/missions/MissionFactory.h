#pragma once

#include "protocol/missions/BaseMission.h"

namespace tessel {

/// Builds and owns the player's missions. Missions are only ever added.
class MissionFactory {
public:
    MissionFactory() = default;
    MissionFactory(const MissionFactory&) = delete;
    MissionFactory& operator=(const MissionFactory&) = delete;
    ~MissionFactory();

    /// The kind that "type" names. Throws for one that this version does not know.
    static MissionPtr CreateMission(const SFSObject& mission);
    /// The same, but an unknown kind is only logged and gives null.
    static MissionPtr CreateKnownMission(const SFSObject& mission);

    const std::vector<MissionPtr>& Missions() const { return missions; }
    /// Null when there is no mission with that id.
    MissionPtr Item(int id) const;

    template <class T>
    std::vector<std::shared_ptr<T>> GetMissionsTypeOf() const {
        std::vector<std::shared_ptr<T>> matches;
        for (const MissionPtr& mission : missions) {
            if (auto match = std::dynamic_pointer_cast<T>(mission)) matches.push_back(std::move(match));
        }
        return matches;
    }

    void Add(const SFSObject& mission);
    /// Attaches the reward to the listed mission of that id, or lists this one as done.
    void AddCompletedMission(const MissionPtr& mission, std::shared_ptr<BaseOfRewardResponse> reward);
    void Progress(IMission& mission, qint64 progress, bool showNotification);

private:
    std::vector<MissionPtr> missions;
};

}  // namespace tessel
