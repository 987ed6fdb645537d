#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/widgets/Sprite.h"
#include "ui/sprites/SpriteTables.h"

namespace tessel {

/// The pictures that many screens share. Reached as `GameManager::UiCommonSprites()`.
class UICommonSprites : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(SpriteByProduct, productSprites);
    SCENE_LIST(SpriteByGameType, gameTypeIcons);
    SCENE_LIST(SpriteByMainGameType, jackpotIcons);
    SCENE_LIST(ChestSprites, chestIcons);
    /// The font families that draw emoji.
    SCENE_VALUE(QStringList, emojiSpriteAssets);

public:
    /// Nothing for a kind without a picture.
    Sprite GetProductSprite(PRODUCT_TYPES productType) const { return GetSpriteByProduct(productSprites, productType); }
    /// These two throw for a game without a picture.
    Sprite GetGameTypeIcon(GAME_TYPES type) const;
    Sprite GetJackpotIcon(MAIN_GAME_TYPES type) const;
    /// The index is clamped to the chests that there are.
    Sprite GetChestSprite(int index, bool isLocked) const;
    const QStringList& GetEmojiSpriteAssets() const { return emojiSpriteAssets; }

    /// Also for rows that hold a table of their own.
    static Sprite GetSpriteByProduct(const QList<SpriteByProduct*>& sprites, PRODUCT_TYPES productType);

protected:
    void OnCreated() override;
};

}  // namespace tessel
