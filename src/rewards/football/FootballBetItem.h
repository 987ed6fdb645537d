#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "protocol/mini_games/FootballBetsMessages.h"
#include "rewards/football/BetItemForOption.h"
#include "ui/pictures/GifImage.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class BaseOfRewardResponse;
}

namespace tessel::rewards {

NAMED_ENUM(FOOTBALL_BETS_TAB, TOP_MATCHES = 0, TOP_BETS = 1, TODAY_MATCHES = 2, MY_BETS = 3);
NAMED_ENUM(INFO_HEADER_STATE, NONE = 0, BETS = 1, MATCHES = 2);

/// The look of a row in one state of its match.
class FootballItemBackground : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(MATCH_STATE, state, MATCH_STATE::IN_BET);
    SCENE_VALUE(QString, background);
};

/// A match on the board: the clubs and their kits, the kick-off, and the three bets; or, once settled, the score
/// and what the player gets back.
class FootballBetItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::rewards::FootballItemBackground, backgrounds);
    SCENE_REF(Picture, background);
    SCENE_REF(UIUpdaterByState, infoHeaderStates);
    SCENE_REF(UIUpdaterByState, iconStates);
    /// 0: the bets; 1: the score and the reward.
    SCENE_REF(UIUpdaterByState, buttonSideStates);
    SCENE_REF(LocalizationText, infoBetsText);
    SCENE_REF(LocalizationText, infoMatchesText);
    SCENE_REF(Label, homeNameText);
    SCENE_REF(Label, awayNameText);
    SCENE_REF(Label, inBetDateText);
    SCENE_REF(Label, finishedScoreText);
    SCENE_REF(Label, rewardValueText);
    SCENE_LIST(tessel::rewards::BetItemForOption, betItemOptions);
    SCENE_REF(GifImage, homeGifImage);
    SCENE_REF(GifImage, awayGifImage);
    SCENE_REF(Button, collectBtn);
    SCENE_REF(QQuickItem, infoHeaderGO);
    SCENE_REF(LocalizationText, collectMessage);

public:
    using ClickAction = std::function<void(const std::shared_ptr<FootballBetDataModel>&, FOOTBALL_BET_TYPE)>;

    void SetData(std::shared_ptr<FootballBetDataModel> match, const UserFootballBetDataModel* userBets,
                 FOOTBALL_BETS_TAB betTab, ClickAction onClick, Callback updateWhenTimesUp);
    void SetData(std::shared_ptr<BaseOfRewardResponse> reward);
    void UpdateState();
    void ClaimReward();
    void SetIsClaimed(bool isClaimed) { collectBtn->SetInteractable(!isClaimed); }
    const std::shared_ptr<FootballBetDataModel>& Match() const { return matchData; }

    /// The kick-off as the board shows it, against `now`.
    static QString KickOffText(const QDateTime& startUtc, const QDateTime& nowUtc);

protected:
    void OnCreated() override;
    void OnDeactivated() override { matchStartTimer.Stop(); }

private:
    void SetNameAndUniform(const QString& home, const QString& away, const QString& homeKit, const QString& awayKit);
    QString BackgroundOf(MATCH_STATE state) const;
    void OnClick(FOOTBALL_BET_TYPE betCode);

    ClickAction OnClickAction;
    std::shared_ptr<FootballBetDataModel> matchData;
    std::shared_ptr<BaseOfRewardResponse> rewardData;
    Timer matchStartTimer;
};

}  // namespace tessel::rewards
