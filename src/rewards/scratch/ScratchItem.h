/*
 * Shows one prize as a value and a picture beneath a filter. SetItem fills the cell and turns the
 * filter on; ScratchCardManager lifts it when the spot opens, and at the end compares ItemId with
 * the winner to leave only winning cells unfiltered.
 */
#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/products/ProductItem.h"

namespace tessel::rewards {

/// The prize under one spot.
class ScratchItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, valueText);
    SCENE_REF(Picture, logo);
    SCENE_VALUE(bool, setNaviteSize, false);
    SCENE_REF(QQuickItem, filter);
    SCENE_REF(ClipAnimator, itemAnimator);
    /// The cell's own background, by the card's kind.
    SCENE_REF(Picture, slotBackground);

public:
    void SetItem(const ProductItem* product, const QString& picture, int id);
    int ItemId() const { return itemId; }
    bool Filter() const { return Scene::IsActiveSelf(filter); }
    void SetFilter(bool on) { Scene::SetActive(filter, on); }
    // False does nothing: it does not take back an animation already triggered.
    void SetWin(bool win) {
        if (win) itemAnimator->SetTrigger("win");
    }
    void SetBackground(const QString& sprite) { slotBackground->SetSprite(Sprite(sprite)); }

private:
    int itemId = -1;
};

}  // namespace tessel::rewards
