#pragma once

#include "app/vocabulary/Games.h"
#include "protocol/missions/BaseMission.h"

// Each kind's GoToMission opens a screen, so those live with the screens: rewards/missions/MissionShortcuts.cpp.

namespace tessel {

/// A mission that is done by signing in somewhere.
class BaseLoginMission : public BaseMission {};

/// A mission that may name a least stake or amount.
class BaseInventoryMission : public BaseMission {
public:
    const std::optional<ProductItem>& ExpectedProductItem() const { return expectedProductItem; }

protected:
    void Parse(const SFSObject& data) override;
    TextParams LocalizationParamAsList() const override;
    virtual QString MinimumBetLocalizationKey() const { return "MISSION.PARAMETER.MINIMUM_BET"; }
    /// The target's key for kinds that word an amount as a total.
    QString TotalTargetKey() const;

private:
    std::optional<ProductItem> expectedProductItem;
};

/// A mission in a mini game, which may ask for least odds.
class BaseMiniGameMission : public BaseInventoryMission {
public:
    float Multiplier() const { return multiplier; }

protected:
    void Parse(const SFSObject& data) override;
    TextParams LocalizationParamAsList() const override;
    QString TargetParameterKey() const override { return TotalTargetKey(); }

private:
    float multiplier = 1;
};

/// Install a sibling app.
class InstallAppMission : public BaseLoginMission {
public:
    /// A TESSEL_APP number.
    int AppId() const { return appId; }

    MissionType Type() const override { return MissionType::InstallApp; }
    QString DescriptionLocalizationKey() const override { return "MISSION.INSTALL_APP.DESCRIPTION"; }
    int SpriteDetail() const override { return appId; }
    void GoToMission() const override;

private:
    void Parse(const SFSObject& data) override;
    TextParams LocalizationParamAsList() const override;

    int appId = 0;
};

/// Play at a table, perhaps of one kind and one game.
class PlayGameMission : public BaseInventoryMission {
public:
    std::optional<ROOM_TYPE> RoomType() const { return roomType; }
    std::optional<GAME_TYPES> GameType() const { return gameType; }

    MissionType Type() const override { return MissionType::PlayGame; }
    QString DescriptionLocalizationKey() const override { return "MISSION.PLAY_GAME.BODY"; }
    int SpriteDetail() const override { return gameType ? int(*gameType) : -1; }
    void GoToMission() const override;

private:
    void Parse(const SFSObject& data) override;
    TextParams LocalizationParamAsList() const override;
    QString RoomPhrase() const;
    QString GameName() const;

    std::optional<ROOM_TYPE> roomType;
    std::optional<GAME_TYPES> gameType;
};

/// Win at a table.
class WinGameMission : public PlayGameMission {
public:
    MissionType Type() const override { return MissionType::WinGame; }
    QString DescriptionLocalizationKey() const override { return "MISSION.WIN_GAME.BODY"; }
};

/// Bet on the horses.
class PlayHorseRaceMission : public BaseMiniGameMission {
public:
    MissionType Type() const override { return MissionType::PlayHorseRace; }
    QString DescriptionLocalizationKey() const override;
    void GoToMission() const override;

private:
    QString MinimumBetLocalizationKey() const override { return "MISSION.PARAMETER.MINIMUM_BET.ALT_1"; }
};

/// Win on the horses.
class WinHorseRaceMission : public PlayHorseRaceMission {
public:
    MissionType Type() const override { return MissionType::WinHorseRace; }
    QString DescriptionLocalizationKey() const override;
};

/// Spin the slot machine.
class PlaySlotMission : public BaseMiniGameMission {
public:
    MissionType Type() const override { return MissionType::PlaySlot; }
    QString DescriptionLocalizationKey() const override;
    void GoToMission() const override;
};

/// Win on the slot machine.
class WinSlotMission : public PlaySlotMission {
public:
    MissionType Type() const override { return MissionType::WinSlot; }
    QString DescriptionLocalizationKey() const override;
};

/// Scratch cards.
class PlayScratchMission : public BaseInventoryMission {
public:
    MissionType Type() const override { return MissionType::PlayScratch; }
    QString DescriptionLocalizationKey() const override { return "MISSION.PLAY_SCRATCH.BODY"; }
    void GoToMission() const override;

private:
    QString MinimumBetLocalizationKey() const override { return "MISSION.PARAMETER.MINIMUM_BET.SCRATCH_N_WIN"; }
    QString TargetParameterKey() const override { return TotalTargetKey(); }
};

/// Win on scratch cards.
class WinScratchWinMission : public PlayScratchMission {
public:
    MissionType Type() const override { return MissionType::WinScratch; }
    QString DescriptionLocalizationKey() const override { return "MISSION.WIN_SCRATCH.BODY"; }
};

/// Answer team mates who ask for chips.
class SendAidMission : public BaseInventoryMission {
public:
    MissionType Type() const override { return MissionType::SendAid; }
    QString DescriptionLocalizationKey() const override { return "MISSION.SEND_AID.BODY"; }
    void GoToMission() const override;

private:
    QString MinimumBetLocalizationKey() const override { return "MISSION.PARAMETER.MINIMUM_BET.ALT_2"; }
    QString TargetParameterKey() const override { return TotalTargetKey(); }
};

/// Send gifts at a table.
class SendGiftMission : public BaseInventoryMission {
public:
    std::optional<int> GiftId() const { return giftId; }

    MissionType Type() const override { return MissionType::SendGift; }
    QString DescriptionLocalizationKey() const override { return "MISSION.SEND_GIFT.BODY"; }
    void GoToMission() const override;

private:
    void Parse(const SFSObject& data) override;
    QString MinimumBetLocalizationKey() const override { return "MISSION.PARAMETER.MINIMUM_BET.ALT_3"; }
    QString TargetParameterKey() const override { return TotalTargetKey(); }

    std::optional<int> giftId;
};

/// Spin the free wheel.
class SpinFortuneWheelMission : public BaseInventoryMission {
public:
    bool IsRewardedVideoRequired() const { return isRewardedVideoRequired; }

    MissionType Type() const override { return MissionType::SpinFortuneWheel; }
    QString DescriptionLocalizationKey() const override { return "MISSION.SPIN_FORTUNE_WHEEL.BODY"; }
    void GoToMission() const override;

private:
    void Parse(const SFSObject& data) override;
    TextParams LocalizationParamAsList() const override;

    bool isRewardedVideoRequired = false;
};

/// Spin the special wheel.
class SpinSpecialWheelMission : public BaseInventoryMission {
public:
    MissionType Type() const override { return MissionType::SpinSpecialWheel; }
    QString DescriptionLocalizationKey() const override { return "MISSION.SPIN_SPECIAL_WHEEL.BODY"; }
    void GoToMission() const override;
};

/// Play in the knockout tournament.
class PlayKnockoutMission : public BaseInventoryMission {
public:
    MissionType Type() const override { return MissionType::PlayKnockout; }
    QString DescriptionLocalizationKey() const override { return "MISSION.PLAY_KNOCKOUT.BODY"; }
    void GoToMission() const override;
};

/// Buy something in the store.
class PurchaseMission : public BaseInventoryMission {
public:
    MissionType Type() const override { return MissionType::Purchase; }
    QString DescriptionLocalizationKey() const override { return "MISSION.PURCHASE.BODY"; }
    void GoToMission() const override;
};

}  // namespace tessel
