/*
 * Fills one cell of a result, setting text, icons and readiness in a single call so that a reused
 * cell keeps none of them from before.
 */
#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/pictures/AdaptiveIcon.h"

namespace tessel::lobby {

/// One cell of a result's row. Its template shows a dash while it is not ready.
class GameResultFieldItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, textComp);
    SCENE_OPTIONAL(Picture, iconImg);
    SCENE_OPTIONAL(AdaptiveIcon, adaptiveIcon);
    SCENE_STATE(bool, isReady, SetIsReady, false);

public:
    enum class STATES { NOT_READY = 0, READY = 1 };

    void SetItem(STATES cellState, const QString& text, const Sprite& sprite = {}, const QString& spriteUrl = {},
                 const QString& spriteName = "Icon") {
        if (iconImg) iconImg->SetSprite(sprite);
        if (adaptiveIcon) adaptiveIcon->SetIcon(spriteUrl, spriteName);
        textComp->SetText(text);
        // Hiding the empty label lets a ready cell consist of its icon alone, as for a jackpot won
        // without the game.
        textComp->SetActive(!text.isEmpty());
        SetIsReady(cellState == STATES::READY);
    }

    // Zero is a real result here: it shows as "0" in a ready cell.
    void SetNumber(int number) { SetItem(STATES::READY, QString::number(number)); }
    void SetTextColor(const QColor& color) { textComp->SetColor(color); }
};

}  // namespace tessel::lobby
