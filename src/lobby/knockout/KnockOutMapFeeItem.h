/*
 * Holds one selectable fee of the knockout map's panel, pairing an index into the configured bets
 * with the amount at that index. The owner must set index, amount and text itself, since setting
 * one does not refresh the others.
 */
#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Toggle.h"

namespace tessel::lobby {

/// One entrance fee that the player may choose.
class KnockOutMapFeeItem : public Toggle {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, contentTxt);
    SCENE_REF(Picture, image);
    SCENE_VALUE(QString, defaultSprite);
    SCENE_VALUE(QString, selectedSprite);

public:
    // Reads the item's own flag, which changes only through SetIsSelected.
    bool IsSelected() const { return isSelected; }
    /// Selecting clicks, unless `withSound` is false.
    void SetIsSelected(bool selected, bool withSound = true);
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    qint64 BetAmount() const { return betAmount; }
    void SetBetAmount(qint64 amount) { betAmount = amount; }
    void UpdateText(const QString& msg) { contentTxt->SetText(msg); }

private:
    bool isSelected = false;
    int index = 0;
    qint64 betAmount = 0;
};

}  // namespace tessel::lobby
