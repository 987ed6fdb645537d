/*
 * Shows one row of the football board in one of two modes, chosen by which SetData is called. The
 * match overload keeps matchData, drops rewardData and runs a timer until betting closes; the
 * reward overload does the reverse and stops that timer. Clicks and claims check the pointer of
 * their own mode, so a listener wired once in OnCreated stays valid while the row is reused. Both
 * overloads must set whatever the other one changes, since rows are recycled.
 */
#include "rewards/football/FootballBetItem.h"

#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/rewards/RewardDetails.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

namespace {

// These are the state numbers of buttonSideStates and must match the order set up in the scene.
constexpr int betsSide = 0;
constexpr int finishedSide = 1;

}  // namespace

void FootballBetItem::OnCreated() {
    collectBtn->OnClick.AddListener(this, &FootballBetItem::ClaimReward);
    const std::array sides{FOOTBALL_BET_TYPE::HOME, FOOTBALL_BET_TYPE::DRAW, FOOTBALL_BET_TYPE::AWAY};
    // Options are paired with outcomes by position, so the scene must list them as home, draw,
    // away, the order SetData also relies on. The smaller size bounds the loop when the scene has
    // fewer or more options. Each listener keeps only its side; the match is looked up at click
    // time, so a recycled row bets on its current match.
    for (int i = 0; i < std::min(int(betItemOptions.size()), int(sides.size())); ++i)
        betItemOptions[i]->Press().OnClick.AddListener(this, [this, side = sides[i]] { OnClick(side); });
}

QString FootballBetItem::KickOffText(const QDateTime& startUtc, const QDateTime& nowUtc) {
    const QLocale culture = Localization::Culture();
    const QDateTime local = startUtc.toLocalTime();
    if (startUtc.date() == nowUtc.date()) return local.toString("HH:mm");
    // Both years are taken in local time, like the printed date, so the year appears only when
    // that date falls in another year. In an English culture a start on 15 May reads "15 May"
    // during the same year and "15 May 2025" when seen from 2024.
    const bool isThisYear = local.date().year() == nowUtc.toLocalTime().date().year();
    return culture.toString(local.date(), isThisYear ? "d MMMM" : "d MMMM yyyy");
}

QString FootballBetItem::BackgroundOf(MATCH_STATE state) const {
    // The first entry for a state wins, and a state with no entry gives an empty string.
    for (const FootballItemBackground* entry : backgrounds)
        if (entry->state == state) return entry->background;
    return {};
}

// Expects kit addresses ready to load; the reward overload completes its own with CombineBaseUrl
// before calling.
void FootballBetItem::SetNameAndUniform(const QString& home, const QString& away, const QString& homeKit,
                                        const QString& awayKit) {
    homeNameText->SetText(home);
    awayNameText->SetText(away);
    homeGifImage->SetAssetUrl(homeKit);
    awayGifImage->SetAssetUrl(awayKit);
}

void FootballBetItem::SetData(std::shared_ptr<FootballBetDataModel> match, const UserFootballBetDataModel* userBets,
                              FOOTBALL_BETS_TAB betTab, ClickAction onClick, Callback updateWhenTimesUp) {
    matchData = std::move(match);
    OnClickAction = std::move(onClick);
    // Without a reward, ClaimReward stops at its first check while the row shows a match.
    rewardData.reset();
    const bool isTop = betTab == FOOTBALL_BETS_TAB::TOP_MATCHES || betTab == FOOTBALL_BETS_TAB::TOP_BETS;
    Scene::SetActive(infoHeaderGO, isTop);
    if (betTab == FOOTBALL_BETS_TAB::TOP_MATCHES) {
        infoHeaderStates->SetState(INFO_HEADER_STATE::MATCHES);
        infoMatchesText->SetCountKeyAndParams("FOOTBALL_BETS.INFO_TOTAL_MATCHES", matchData->TotalBetCount(),
                                              {StringUtils::ToDotNumber(matchData->TotalBetCount())});
    } else {
        // TODAY_MATCHES and MY_BETS also come here, but their header was hidden above, so the text
        // shows only for TOP_BETS.
        infoHeaderStates->SetState(INFO_HEADER_STATE::BETS);
        infoBetsText->SetKeyAndParams("FOOTBALL_BETS.INFO_TOTAL_BET",
                                      {StringUtils::ToDotNumber(matchData->TotalBetAmount())});
    }
    inBetDateText->SetText(KickOffText(matchData->MatchStartDateTime(), Clock::UtcNow()));
    SetNameAndUniform(matchData->homeClub.name, matchData->awayClub.name, matchData->homeClub.kitUrl,
                      matchData->awayClub.kitUrl);
    const MATCH_STATE state = matchData->MatchState();
    const bool isFinished = state == MATCH_STATE::FINISHED;
    buttonSideStates->SetState(isFinished ? finishedSide : betsSide);
    // A recycled row must not keep another match's score or reward.
    finishedScoreText->SetText(QString("%1 - %2").arg(matchData->homeScore).arg(matchData->awayScore));
    rewardValueText->SetActive(false);
    collectBtn->SetActive(false);
    collectMessage->SetActive(false);
    // No record of the player's bets counts as zero on all three sides, which hides the stake part
    // of each option.
    const qint64 home = userBets ? userBets->homeBetAmount : 0;
    const qint64 draw = userBets ? userBets->drawBetAmount : 0;
    const qint64 away = userBets ? userBets->awayBetAmount : 0;
    if (betItemOptions.size() >= 3) {
        betItemOptions[0]->SetData(FOOTBALL_BET_TYPE::HOME, state, matchData->homeBet, home, home > 0);
        betItemOptions[1]->SetData(FOOTBALL_BET_TYPE::DRAW, state, matchData->drawBet, draw, draw > 0);
        betItemOptions[2]->SetData(FOOTBALL_BET_TYPE::AWAY, state, matchData->awayBet, away, away > 0);
    }
    // Runs after the options got their data, because it sets the background, the icon and each
    // option's look from the match state.
    UpdateState();
    // The previous match's countdown has to end even when this match has no time left, or it would
    // still fire on the recycled row.
    matchStartTimer.Stop();
    const qint64 left = matchData->betRemainingTime.RemainingTime();
    if (left > 0) {
        // When betting time runs out the row first updates itself from the match's state at that
        // moment, then tells its owner.
        matchStartTimer.SetOnTimeOver([this, done = std::move(updateWhenTimesUp)](Timer&) {
            UpdateState();
            if (done) done();
        });
        matchStartTimer.Start(double(left));
    }
}

void FootballBetItem::UpdateState() {
    // The reward overload clears matchData, so a call on a reward row changes nothing.
    if (!matchData) return;
    const MATCH_STATE state = matchData->MatchState();
    // States numbered above FINISHED have no background of their own here and borrow the IN_BET
    // one.
    if (int(state) > int(MATCH_STATE::FINISHED)) {
        background->SetSprite(Sprite(BackgroundOf(MATCH_STATE::IN_BET)));
    } else {
        background->SetSprite(Sprite(BackgroundOf(state)));
        iconStates->SetState(state);
    }
    for (BetItemForOption* option : betItemOptions) option->SetState(state);
}

// Switches the row to its settled look. The timer stops before the match is released, so its
// callback cannot run against the reward, and an empty matchData makes OnClick and UpdateState do
// nothing. The reward must not be null, as it is read at once.
void FootballBetItem::SetData(std::shared_ptr<BaseOfRewardResponse> reward) {
    matchStartTimer.Stop();
    matchData.reset();
    rewardData = std::move(reward);
    background->SetSprite(Sprite(BackgroundOf(MATCH_STATE::FINISHED)));
    // Null when the reward carries no football details; the icon then falls back to FINISHED and
    // the score is left blank.
    const auto* details = rewardData->DetailsAs<FootballBetsRewardDetails>();
    iconStates->SetState(details ? details->MatchState() : MATCH_STATE::FINISHED);
    finishedScoreText->SetText(details ? QString("%1 - %2").arg(details->HomeScore()).arg(details->AwayScore())
                                       : QString());
    // A reward can hold several products; they are joined into one text, separated by commas.
    QStringList values;
    for (const ProductItem& product : rewardData->Rewards())
        values.append(product.ToStringProductValue(false, true, true));
    rewardValueText->SetText(values.join(", "));
    rewardValueText->SetActive(true);
    collectBtn->SetActive(true);
    collectMessage->SetActive(true);
    // Sets the button again from the reward itself, which also undoes the lock that ClaimReward
    // left on a recycled row.
    SetIsClaimed(rewardData->IsClaimed());
    if (details) {
        SetNameAndUniform(details->HomeClubName(), details->AwayClubName(),
                          GameConfigs::CombineBaseUrl(details->HomeKit()),
                          GameConfigs::CombineBaseUrl(details->AwayKit()));
    }
    buttonSideStates->SetState(finishedSide);
    Scene::SetActive(infoHeaderGO, false);
    // Any type other than the football reward gets the refund message, so callers should pass only
    // those two kinds.
    collectMessage->SetProperties(rewardData->RewardType() == REWARD_CLAIM_TYPES::FOOTBALL_BETS_REWARD
                                      ? "FOOTBALL_BETS.REWARD_MESSAGE"
                                      : "FOOTBALL_BETS.REFUND_MESSAGE");
}

void FootballBetItem::OnClick(FOOTBALL_BET_TYPE betCode) {
    // Both checks matter: the action stays set after the row turns into a reward, and only the
    // empty match then stops the click.
    if (matchData && OnClickAction) OnClickAction(matchData, betCode);
}

void FootballBetItem::ClaimReward() {
    if (!rewardData) return Log::Warning("Reward data cant be null!");
    // The collect screen claims it once; the button stays locked from the first tap.
    if (rewardData->IsClaimed() || RewardClaimMenu::RewardClaimInProgress()) return;
    collectBtn->SetInteractable(false);
    MenuManager::NavigateTo(Menus::RewardClaim, RewardClaimMenu::Args(rewardData, COLLECT_UI_TYPES::NONE));
}

}  // namespace tessel::rewards
