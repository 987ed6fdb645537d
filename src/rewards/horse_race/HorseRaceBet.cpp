/*
 * Fills the bet button of one horse and the small marks of past winners. SetData gives a button
 * its horse and odds and then hands the stakes to UpdateData, which can later be called alone when
 * only stakes or the open state change. A press goes back to the gameplay screen with the horse's
 * number.
 */
#include "rewards/horse_race/HorseRaceBet.h"

#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"
#include "rewards/horse_race/HorseRaceGameplay.h"
#include "rewards/horse_race/WinnerHorseSetter.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

QString HorseRaceBet::OddsText(float odds, QLocale culture) {
    // "#.0": one decimal, rounded; no grouping and no zero before the point.
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = culture.toString(double(odds), 'f', 1);
    // With a decimal comma, 0.5 reads "0,5" and becomes ",5"; 10.5 does not start with zero and
    // point, so it stays whole.
    if (text.startsWith(culture.zeroDigit() + culture.decimalPoint())) text.remove(0, culture.zeroDigit().size());
    return text;
}

void HorseRaceBet::SetData(qint64 allBet, qint64 myBet, int number, float odds, const QString& headSprite,
                           QColor color) {
    horseNumber = number;
    horseHead->SetSprite(headSprite);
    horseColor->SetColor(color);
    horseNumberText->SetText(QString::number(number));
    oddText->SetParams({OddsText(odds, Localization::Culture())});
    UpdateData(allBet, myBet, true);
}

void HorseRaceBet::UpdateData(qint64 allBet, qint64 myBet, bool isActive) {
    SetIsOpen(isActive);
    SetHasMyBet(myBet > 0);
    Scene::SetActive(myBetObj, myBet > 0);
    Scene::SetActive(allBetObj, allBet > 0);
    myBetText->SetText(ProductStringUtils::ChipShortToString(myBet, true));
    allBetText->SetText(ProductStringUtils::ChipShortToString(allBet, true));
}

QVector2D HorseRaceBet::ChipPivot() const {
    return Scene::CanvasPosition(chipPivot);
}

void HorseRaceBet::OnClickBet() {
    // The number is -1 until SetData has run, so a press on an unfilled button ends here.
    if (horseNumber <= 0) return Log::Error("Horse number must be higher than zero! ");
    if (horseRaceGameplay) horseRaceGameplay->MakeBet(horseNumber);
}

void WinnerHorseSetter::SetData(const QString& sprite, int number) {
    // An empty sprite hides the mark, which is how the screen clears places that have no winner.
    Scene::SetActive(this, !sprite.isEmpty());
    if (sprite.isEmpty()) return;
    image->SetSprite(sprite);
    numberText->SetText(QString::number(number));
}

}  // namespace tessel::rewards
