/*
 * Implements what sets the kinds of mission apart: the extra fields they read and the phrases that
 * fill their descriptions. Parsing runs from the base class down to the concrete kind. The
 * parameter lists grow the same way, with a subclass appending its phrases to those of its base.
 * Position matters, so an optional phrase that does not apply is passed as an empty string and not
 * left out.
 */
#include "protocol/missions/MissionKinds.h"

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "net/SFSUtils.h"

namespace tessel {

namespace {

using Localization::GetText;

/// The phrases are the app's own texts, so their markup counts.
TextParams WithPhrases(TextParams parameters, const QStringList& phrases) {
    // Empty phrases are appended too, which keeps later ones at their index.
    for (const QString& phrase : phrases) parameters.emplace_back(Markup{phrase});
    return parameters;
}

}  // namespace

void BaseInventoryMission::Parse(const SFSObject& data) {
    BaseMission::Parse(data);
    if (const auto item = data.Find<SFSObject>("expectedProductItem")) expectedProductItem = ProductItem(*item);
}

// Index 0 is the minimum bet, empty without an expected item, and index 1 is the target.
// Subclasses add theirs from index 2 on, so changing this order would shift the parameters of
// their texts.
TextParams BaseInventoryMission::LocalizationParamAsList() const {
    QString minimumBet;
    if (expectedProductItem) {
        minimumBet = GetText(MinimumBetLocalizationKey(), {expectedProductItem->ToStringProductValue(true, false)});
    }
    const QString goal = StringUtils::ToDotNumber(Target(), !ProgressAsCount());
    return WithPhrases({}, {minimumBet, Localization::GetCountText(TargetParameterKey(), Target(), {goal})});
}

// Counts use the same key as the base class; the wording differs just for amounts.
QString BaseInventoryMission::TotalTargetKey() const {
    return ProgressAsCount() ? TargetLocalizationKeyForCountProgressType : "MISSION.PARAMETER.AMOUNT.ALT_1";
}

// The multiplier stays 1 when the field is absent, and a value that isn't numeric also reads as 1.
void BaseMiniGameMission::Parse(const SFSObject& data) {
    BaseInventoryMission::Parse(data);
    // Any kind of number will do.
    if (const sfs::SFSValue* number = data.Value("multiplier")) multiplier = float(number->ToJsonValue().toDouble(1));
}

TextParams BaseMiniGameMission::LocalizationParamAsList() const {
    // Compared with a tolerance because the value is a float: 1.02 still means no least odds,
    // while 1.5 adds the phrase.
    const bool anyOddsCount = std::abs(multiplier - 1) < 0.05f;
    const QString odds =
        anyOddsCount ? QString() : GetText("MISSION.PARAMETER.MINIMUM_MULTIPLIER", {double(multiplier)});
    return WithPhrases(BaseInventoryMission::LocalizationParamAsList(), {odds});
}

void InstallAppMission::Parse(const SFSObject& data) {
    BaseMission::Parse(data);
    appId = data.Get<int>("appId");
}

// The app's name is the sole parameter; an appId of 3 looks up TESSEL_APP_3.
TextParams InstallAppMission::LocalizationParamAsList() const {
    return {GetText(QString("TESSEL_APP_%1").arg(appId))};
}

void PlayGameMission::Parse(const SFSObject& data) {
    BaseInventoryMission::Parse(data);
    // An absent field leaves the optional empty, which keeps "no restriction" distinct from an
    // enum value of 0.
    if (const auto room = data.Find<int>("roomType")) roomType = ROOM_TYPE(*room);
    if (const auto game = data.Find<int>("gameType")) gameType = GAME_TYPES(*game);
}

TextParams PlayGameMission::LocalizationParamAsList() const {
    // The room lands at index 2 and the game at index 3.
    return WithPhrases(BaseInventoryMission::LocalizationParamAsList(), {RoomPhrase(), GameName()});
}

QString PlayGameMission::RoomPhrase() const {
    if (!roomType) return {};
    const QString room = StringUtils::UppercaseFirst(GetText(QString("ROOM_TYPE_%1").arg(int(*roomType))));
    return StringUtils::UppercaseFirst(GetText("MISSION.PARAMETER.ROOM_TYPE", {room}));
}

QString PlayGameMission::GameName() const {
    if (!gameType) return {};
    // The trailing space belongs to the name, so a mission without a game adds neither.
    return StringUtils::UppercaseFirst(GetText(QString("GAME_TYPE_%1").arg(int(*gameType)))) + ' ';
}

QString PlayHorseRaceMission::DescriptionLocalizationKey() const {
    return ProgressAsCount() ? "MISSION.PLAY_HORSE_RACE.BODY" : "MISSION.PLAY_HORSE_RACE.BODY.AMOUNT";
}

QString WinHorseRaceMission::DescriptionLocalizationKey() const {
    return ProgressAsCount() ? "MISSION.WIN_HORSE_RACE.BODY" : "MISSION.WIN_HORSE_RACE.BODY.AMOUNT";
}

QString PlaySlotMission::DescriptionLocalizationKey() const {
    return ProgressAsCount() ? "MISSION.PLAY_SLOT.BODY" : "MISSION.PLAY_SLOT.BODY.AMOUNT";
}

QString WinSlotMission::DescriptionLocalizationKey() const {
    return ProgressAsCount() ? "MISSION.WIN_SLOT.BODY" : "MISSION.WIN_SLOT.BODY.AMOUNT";
}

void SendGiftMission::Parse(const SFSObject& data) {
    BaseInventoryMission::Parse(data);
    // Stays empty when the mission names no gift.
    giftId = data.Find<int>("giftId");
}

void SpinFortuneWheelMission::Parse(const SFSObject& data) {
    BaseInventoryMission::Parse(data);
    isRewardedVideoRequired = ReadOr(data, "rewardedVideoWatched", false);
}

TextParams SpinFortuneWheelMission::LocalizationParamAsList() const {
    // Without the video requirement an empty phrase still fills index 2.
    const QString video = isRewardedVideoRequired ? GetText("MISSION.PARAMETER.REQUIRE_REWARDED_VIDEO") : QString();
    return WithPhrases(BaseInventoryMission::LocalizationParamAsList(), {video});
}

}  // namespace tessel
