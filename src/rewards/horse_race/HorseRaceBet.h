#pragma once

#include <QLocale>

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::rewards {

class HorseRaceGameplay;

/// The bet button of one horse: its odds, everyone's stake and the player's own.
class HorseRaceBet : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_REF(Picture, horseHead);
    SCENE_REF(Picture, horseColor);
    SCENE_REF(QQuickItem, betBtnFrame);
    SCENE_REF(Label, allBetText);
    SCENE_REF(Label, myBetText);
    SCENE_REF(Label, horseNumberText);
    SCENE_REF(LocalizationText, oddText);
    SCENE_REF(QQuickItem, chipPivot);
    /// The stake blocks: the player's own, and everyone's.
    SCENE_REF(QQuickItem, myBetObj);
    SCENE_REF(QQuickItem, allBetObj);
    /// Open or closed, and with or without an own stake: the four backgrounds.
    SCENE_STATE(bool, isOpen, SetIsOpen, true);
    SCENE_STATE(bool, hasMyBet, SetHasMyBet, false);

public:
    /// Odds rounded to one decimal, with no leading zero, in the current language.
    static QString OddsText(float odds, QLocale culture);

    void SetGameplay(HorseRaceGameplay* screen) { horseRaceGameplay = screen; }
    void SetData(qint64 allBet, qint64 myBet, int number, float odds, const QString& headSprite, QColor color);
    void UpdateData(qint64 allBet, qint64 myBet, bool isActive);
    void SetCurrentHorse(bool isLeading) { Scene::SetActive(betBtnFrame, isLeading); }
    QVector2D ChipPivot() const;
    int HorseNumber() const { return horseNumber; }
    void OnClickBet();

protected:
    void OnCreated() override { button->OnClick.AddListener(this, &HorseRaceBet::OnClickBet); }

private:
    QPointer<HorseRaceGameplay> horseRaceGameplay;
    int horseNumber = -1;
};

}  // namespace tessel::rewards
