#pragma once

#include "lobby/results/GameResultFieldItem.h"
#include "lobby/results/ResultTiles.h"
#include "protocol/batak/BatakResults.h"
#include "ui/pictures/Photo.h"

namespace tessel {
class PlayerActor;
}

namespace tessel::lobby {

/// One seat in a result.
class ResultProfile : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, photo);
    SCENE_REF(Label, name);

public:
    SCENE_OPTIONAL(Label, madeBid);

    /// Null hides it.
    void SetPlayer(const PlayerActor* seat);
};

/// How one outcome of a knockout game looks.
class KnockoutResultArg : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(KNOCKOUT_RESULT, knockoutResult, KNOCKOUT_RESULT::EMPTY);
    SCENE_VALUE(QColor, resultColor);
    SCENE_VALUE(QString, sprite);
    SCENE_VALUE(QString, titleTextKey);
};

/// The row of one seat, or of one pair, in a result.
class GameResultListItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ResultProfile, userProfiles);
    SCENE_REF(Label, rankText);
    SCENE_REF(GameResultFieldItem, scoreField);
    SCENE_REF(GameResultFieldItem, totalField);
    SCENE_REF(GameResultFieldItem, jackpotField);
    SCENE_REF(GameResultFieldItem, eventCupField);
    SCENE_REF(GameResultFieldItem, rewardField);
    SCENE_REF(GameResultFieldItem, knockoutField);
    SCENE_REF(GameResultFieldItem, teamMadeBidField);
    SCENE_REF(GameResultFieldItem, roundBags);
    SCENE_REF(GameResultFieldItem, bonus);
    SCENE_LIST(KnockoutResultArg, knockoutResultArgs);
    SCENE_VALUE(QString, rewardSprite);
    /// By the name of the JackpotIconType.
    SCENE_VALUE(QVariantMap, jackpotSpriteByTypes);
    SCENE_REF(ResultTiles, hand);
    SCENE_REF(ResultTiles, finishTile);
    SCENE_STATE(bool, isWinner, SetIsWinner, false);
    SCENE_STATE(bool, isMyRow, SetIsMyRow, false);

public:
    NESTED_ENUM(JackpotIconType, EMPTY = 0, WIN_ONLY_JACKPOT = 1, WIN_WITH_GAME = 2);

    struct Rewards {
        qint64 room = 0;
        /// The whole pot, which only its winner's row shows.
        qint64 jackpot = 0;
        int eventCups = 0;
    };

    void SetItem(const QList<PlayerActor*>& players, int place, const PlayerScore& score, bool isMyResult,
                 const Rewards& rewards);
    /// Spades. A seat without an entry stays blank.
    void SetMadeBid(const QList<PlayerActor*>& players, const std::vector<batak::SpadesPlayerScore>& makeBids);
    /// Okey 101: the tiles left in hand, or the tile that went out for the one who has none.
    void CreateTile(const std::vector<std::vector<int>>& okeyHand, int lastTileId, int okeyId);

private:
    void SetJackpot(const PlayerScore& score, qint64 jackpot);
    void SetEventCups(int cups);
    void SetKnockoutResult(KNOCKOUT_RESULT result);
};

/// The rack with which a classic Okey hand was won.
class GameResultOkeyWinnerItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ResultProfile, profile);
    SCENE_REF(ResultTiles, rack);

public:
    void SetStatus(bool isActive) { SetActive(isActive); }
    void UpdateItem(const PlayerActor* player, std::vector<std::vector<int>> cardIds);
};

}  // namespace tessel::lobby
