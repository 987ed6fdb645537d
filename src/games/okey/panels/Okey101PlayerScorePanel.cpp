/*
 * Shows a seat's opening score across text cells, or a pairs mark while the seat has no points but
 * goes for pairs. OnCreated ties both values to one redraw that reads them afresh from the
 * sub-module, so it does not matter which changes first.
 */
#include "games/okey/panels/Okey101PlayerScorePanel.h"

namespace tessel::okey {
namespace {

const QString digitKey = "OKEY101_PLAYER_INFO_PANEL.PAIR_SCORE_DIGIT";
const QString pairsKey = "OKEY101_PLAYER_INFO_PANEL.PAIR_SCORE_ABBREVIATION";

}  // namespace

void Okey101PlayerScorePanel::OnCreated() {
    const auto refresh = [this] { SetUserProfileScore(*subModule); };
    connect(subModule, &PlayerActorOkeySubModule::openedHandPointOkey101Changed, this, refresh);
    connect(subModule, &PlayerActorOkeySubModule::isGoingPairChanged, this, refresh);
}

void Okey101PlayerScorePanel::SetUserProfileScore(const PlayerActorOkeySubModule& playerActorSubModule) {
    const int points = playerActorSubModule.OpenedHandPoint101();
    const bool isPairs = playerActorSubModule.IsGoingPair();
    Scene::SetActive(rect, points > 0);
    Scene::SetActive(pairGO, points <= 0 && isPairs);
    if (points <= 0) return;

    const int tens = points % 100 / 10;
    const int ones = points % 10;
    // Pairs take a cell for the abbreviation: 5 fills two cells, and 12 fills three as 1, 2 and
    // the abbreviation. Other scores fill three with digits, so 101 gives 1, 0, 1.
    UpdateDigitAmountUI(isPairs && points <= 9 ? 2 : 3);
    if (!isPairs) {
        cellText_1->SetText(QString::number(points / 100));
        cellText_2->SetKeyAndParams(digitKey, {tens});
        cellText_3->SetKeyAndParams(digitKey, {ones});
    } else if (points > 9) {
        cellText_1->SetText(QString::number(tens));
        cellText_2->SetKeyAndParams(digitKey, {ones});
        cellText_3->SetKeyAndParams(pairsKey, {});
    } else {
        cellText_1->SetText(QString::number(ones));
        cellText_2->SetKeyAndParams(pairsKey, {});
    }
}

}  // namespace tessel::okey
