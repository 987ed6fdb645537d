/*
 * Builds the mission class that a message's type number calls for and keeps the player's missions
 * in one list. Creation and storage are separate: the static creators leave the list alone, while
 * Add and AddCompletedMission extend it. Rewards and progress are then set on the shared mission
 * objects, so whoever holds a pointer sees the change.
 */
#include "protocol/missions/MissionFactory.h"

#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "protocol/missions/MissionKinds.h"

namespace tessel {
namespace {

/// Null for an unknown type.
MissionPtr MakeMission(const SFSObject& data) {
    // A number outside the enum matches no case and falls through to the null return. A new kind
    // needs its enum value and a case here, or it counts as unsupported.
    switch (MissionType(data.Get<int>("type"))) {
        case MissionType::InstallApp: return MakeResponse<InstallAppMission>(data);
        case MissionType::PlayGame: return MakeResponse<PlayGameMission>(data);
        case MissionType::WinGame: return MakeResponse<WinGameMission>(data);
        case MissionType::PlayHorseRace: return MakeResponse<PlayHorseRaceMission>(data);
        case MissionType::WinHorseRace: return MakeResponse<WinHorseRaceMission>(data);
        case MissionType::PlaySlot: return MakeResponse<PlaySlotMission>(data);
        case MissionType::WinSlot: return MakeResponse<WinSlotMission>(data);
        case MissionType::PlayScratch: return MakeResponse<PlayScratchMission>(data);
        case MissionType::WinScratch: return MakeResponse<WinScratchWinMission>(data);
        case MissionType::SendAid: return MakeResponse<SendAidMission>(data);
        case MissionType::SendGift: return MakeResponse<SendGiftMission>(data);
        case MissionType::SpinFortuneWheel: return MakeResponse<SpinFortuneWheelMission>(data);
        case MissionType::SpinSpecialWheel: return MakeResponse<SpinSpecialWheelMission>(data);
        case MissionType::PlayKnockout: return MakeResponse<PlayKnockoutMission>(data);
        case MissionType::Purchase: return MakeResponse<PurchaseMission>(data);
    }
    return nullptr;
}

Error NotSupported(const SFSObject& data) {
    return Error(QString("Type of mission %1 is not supported").arg(data.Get<int>("type")));
}

}  // namespace

MissionFactory::~MissionFactory() {
    // A mission that came inside its own reward would keep both alive.
    for (const MissionPtr& mission : missions) mission->SetRewardForClaim(nullptr);
}

MissionPtr MissionFactory::CreateMission(const SFSObject& mission) {
    if (MissionPtr known = MakeMission(mission)) return known;
    throw NotSupported(mission);
}

MissionPtr MissionFactory::CreateKnownMission(const SFSObject& mission) {
    MissionPtr known = MakeMission(mission);
    if (!known) Log::Exception(NotSupported(mission));
    return known;
}

MissionPtr MissionFactory::Item(int id) const {
    // Ids are not checked for duplicates when missions are added; the first match wins.
    const auto found = std::ranges::find(missions, id, &IMission::Id);
    return found == missions.end() ? nullptr : *found;
}

void MissionFactory::Add(const SFSObject& mission) {
    // An unknown kind is logged and skipped. The list must stay free of nulls, because the search
    // by id and the destructor dereference its entries.
    if (MissionPtr known = CreateKnownMission(mission)) missions.push_back(std::move(known));
}

void MissionFactory::AddCompletedMission(const MissionPtr& mission, std::shared_ptr<BaseOfRewardResponse> reward) {
    // The listed object stays in place and the one passed in is dropped, so existing pointers
    // remain valid. Its progress is left as it was. The mission passed in must not be null.
    if (const MissionPtr listed = Item(mission->Id())) {
        listed->SetRewardForClaim(std::move(reward));
        return;
    }
    mission->SetRewardForClaim(std::move(reward));
    // Parsing the common fields leaves progress at 0, so it is raised to the target to make
    // IsCompleted true: a target of 5 gives progress 5.
    mission->SetProgress(mission->Target());
    missions.push_back(mission);
}

void MissionFactory::Progress(IMission& mission, qint64 progress, bool showNotification) {
    // Repeating the same value does nothing, so it asks for no second toast. Going from 5 to 6 on
    // a target of 5 does ask again, and leaves it to the notification's own uniqueness.
    if (progress == mission.Progress()) return;
    mission.SetProgress(progress);
    if (showNotification && mission.IsCompleted()) BaseMission::ShowNotification("MISSION.COMPLETED.SNACK_BAR");
}

}  // namespace tessel
