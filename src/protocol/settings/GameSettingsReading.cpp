// The keys of "setgamesettings". Their order matters: the first failure ends the reading, and what follows stays empty.

#include "app/config/GameConfigs.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/SettingsLists.h"
#include "protocol/settings/SettingsParts.h"

namespace tessel {
namespace {

/// Leaves `part` as it was when the reading fails.
template <class T>
void Read(std::shared_ptr<T>& part, const SFSObject& data) {
    // For a part that the constructor filled, what stays is the empty object, so the getters that
    // dereference these pointers never meet null.
    part = MakeResponse<T>(data);
}

/// Keeps the elements that came before a failure.
template <class T>
void Append(std::vector<T>& list, const SFSArray& array) {
    // The failure still travels on to the caller. If the third of five elements fails, two stay in
    // the list, and neither the sort after this call nor any later group is reached.
    for (const sfs::SFSValue& element : array) list.push_back(ParseAs<T>(element.As<SFSObject>()));
}

// Taken from the push and not from ServerTime(), because the special leaderboard is read before
// SetServerTime runs in ReadFeatures. Until then ServerTime() still counts from the device's
// clock. Without the key, each call takes the device's time anew.
qint64 ReadServerTime(const SFSObject& data) {
    return ReadOr(data, "serverTime", Clock::UtcMs());
}

}  // namespace

void GameSettingsViewModel::Parse(const SFSObject& data) {
    // One guard spans all the groups, so a failure in one skips the rest of that group and every
    // group below it. Moving a line changes what survives a bad push.
    Log::Guard([&] {
        // First, because the pictures of this very push are joined to it.
        GameConfigs::Instance().SetBaseAssetUrl(ReadOr(data, "baseAssetUrl", ""));
        ReadMarketAndTables(data);
        ReadSwitches(data);
        ReadTutorialsAndWheels(data);
        ReadRooms(data);
        ReadCatalogues(data);
        ReadFeatures(data);
        ReadQualifications(data);
        // Read last, so a failure anywhere above leaves no badges, and GetBadgeInfo then answers
        // with an empty one.
        badges =
            SFSUtils::GetArray(ReadOr<SFSArray>(data, "b"), [](const SFSObject& badge) { return BadgeData(badge); });
    });
}

void GameSettingsViewModel::ReadMarketAndTables(const SFSObject& data) {
    Read(promotionSettings, ReadOr<SFSObject>(data, "promotion"));
    Read(marketSettings, ReadOr<SFSObject>(data, "market"));
    // 150 stands for a missing key only. If the promotion or the market fails first, the limit
    // keeps the header's 0.
    maxBuddyLimit = ReadOr(data, "maxBuddyLimit", 150);
    Read(challengeSettings, ReadOr<SFSObject>(data, "challenge"));
    botImages = data.Get<QStringList>("botImages");
    tutorialImages = data.Get<QStringList>("tutorialImages");
    Read(knockoutConfig, ReadOr<SFSObject>(data, "knockout"));
    Read(gameTableSettings, data.Require<SFSObject>("gameTableSettings"));
    Read(invitationSettings, data.Get<SFSObject>("invitationSettings"));
}

// The defaults given here count only once this group is reached. Pisti, for example, is on when
// its key is missing, but stays off when the reading ended earlier, since its field starts as
// false.
void GameSettingsViewModel::ReadSwitches(const SFSObject& data) {
    isHorseRaceActive = ReadOr(data, "isHorseRaceActive", false);
    isSlotMachineActive = ReadOr(data, "isSlotMachineActive", false);
    isFootballBetsActive = ReadOr(data, "isFootballBetsActive", false);
    isScratchAndWinActive = ReadOr(data, "isScratchAndWinActive", false);
    isFortuneWheelActive = ReadOr(data, "isFortuneWheelActive", false);
    isPistiActive = ReadOr(data, "isPistiActive", true);
    isOkeyActive = ReadOr(data, "isOkeyActive", false);
    isOkey101Active = ReadOr(data, "isOkey101Active", false);
    isVoiceChatActive = ReadOr(data, "isVoiceChatActive", true);
    voiceOutputVolume = ReadOr(data, "voiceOutputVolume", 0);
    voiceInputVolume = ReadOr(data, "voiceInputVolume", 0);
    isGlobalChatActive = ReadOr(data, "isGlobalChatActive", false);
    deleteUserDay = ReadOr(data, "du", 30);
}

void GameSettingsViewModel::ReadTutorialsAndWheels(const SFSObject& data) {
    Append(tutorials, data.Require<SFSArray>("tutorialRewards"));
    // Pairs compare by level first, and the negated priority puts the higher one in front. Level
    // and priority (2, 5), (1, 1), (2, 9) become (1, 1), (2, 9), (2, 5). Widening before the
    // negation keeps the lowest 32-bit value from overflowing. Full ties keep the server's order.
    std::ranges::stable_sort(tutorials, {}, [](const TutorialViewModel& tutorial) {
        return std::pair(tutorial.Level(), -qint64(tutorial.Priority()));
    });
    Read(specialWheel, data.Get<SFSObject>("specialWheel"));
    Read(fortuneWheel, data.Get<SFSObject>("fortuneWheel"));
}

void GameSettingsViewModel::ReadRooms(const SFSObject& data) {
    // A public room that fails leaves the private rooms empty as well, while the public rooms
    // before it stay.
    Append(publicRoomsProps, data.Require<SFSArray>("publicRooms"));
    Append(privateRoomProps, data.Require<SFSArray>("privateRooms"));
}

void GameSettingsViewModel::ReadCatalogues(const SFSObject& data) {
    premiumFeatures = ReadIntactElements(ReadOr<SFSArray>(data, "premium_features"),
                                         [](const SFSObject& offer) { return ProductExchangeViewModel(offer); });
    Read(adConfigs, data.Get<SFSObject>("adConfigs"));

    gifts = ReadIntactElements(ReadOr<SFSArray>(data, "gifts"), MakeResponse<GiftViewModel, SFSObject>);
    // Among gifts with the same id the one sent first stays in front, and that is the one
    // GetGiftByGiftId finds.
    std::ranges::stable_sort(gifts, {}, &GiftViewModel::Id);

    ReadCardPacks(data);

    Append(emojis, data.Require<SFSArray>("emojis"));
    std::ranges::stable_sort(emojis, {}, &EmojiViewModel::order);
}

void GameSettingsViewModel::ReadCardPacks(const SFSObject& data) {
    allCardPacks = ReadIntactElements(ReadOr<SFSArray>(data, "packs"), MakeResponse<CardPackViewModel, SFSObject>);
    // Done before the local packs join, so this test never removes those two.
    std::erase_if(allCardPacks, [](const CardPackPtr& pack) { return !pack->IsValid(); });
    allCardPacks.push_back(CardPackViewModel::GetLocalCardPack(PACK_TYPE::CARD));
    allCardPacks.push_back(CardPackViewModel::GetLocalCardPack(PACK_TYPE::TILE));
}

void GameSettingsViewModel::ReadFeatures(const SFSObject& data) {
    // Without the key the constructor's empty theme stays, so ClientTheme() is not null.
    if (data.ContainsKey("clientTheme")) Read(clientTheme, data.Get<SFSObject>("clientTheme"));
    Read(appConfigs, ReadOr<SFSObject>(data, "appConfigs"));
    Read(addictionCounter, ReadOr<SFSObject>(data, "addictionCounter"));
    Read(inviteCode, ReadOr<SFSObject>(data, "inviteCode"));
    if (data.ContainsKey("specialLeaderBoard")) ReadSpecialLeaderboard(data);
    Read(globalChatSettingsViewModel, ReadOr<SFSObject>(data, "gc"));
    SetServerTime(ReadServerTime(data));
    Read(sendChipSettings, ReadOr<SFSObject>(data, "sc"));
    GameConfigs::SetAddressableUrl(ReadOr(data, "arlp", ""));
    defaultCardPackId = ReadOr(data, "dcpi", 0);
    isShowOnlineCount = ReadOr(data, "oc", true);
}

void GameSettingsViewModel::ReadSpecialLeaderboard(const SFSObject& data) {
    Read(specialLeaderboard, data.Get<SFSObject>("specialLeaderBoard"));
    // The time left becomes a fixed end on the server's clock: a server time of 1,000,000 with
    // 60,000 left gives 1,060,000. If the Read above fails, its exception skips this line, so the
    // still null pointer is not dereferenced.
    const qint64 finishTime = ReadServerTime(data) + specialLeaderboard->TTL().RemainingTime();
    // Entered before the listed qualifications, so an entry for the same feature in
    // "featureQualifications" counts as its second and ends the reading.
    AddQualification(FeatureName::SpecialLeaderboard, {finishTime, 0});
}

void GameSettingsViewModel::ReadQualifications(const SFSObject& data) {
    for (const sfs::SFSValue& element : ReadOr<SFSArray>(data, "featureQualifications")) {
        const auto& entry = element.As<SFSObject>();
        // The cast does not check the number, so one without a named feature is still entered
        // under its own key.
        AddQualification(FeatureName(entry.Get<int>("f")), FeatureParameters(entry.Require<SFSObject>("o")));
    }
}

void GameSettingsViewModel::AddQualification(FeatureName feature, const FeatureParameters& parameters) {
    // emplace never overwrites, so the first entry for a feature stays in the map even though the
    // second one throws.
    const bool isNew = featureQualifications->emplace(feature, parameters).second;
    if (!isNew) throw Error(QString("The feature %1 is listed twice").arg(EnumName(feature)));
}

}  // namespace tessel
