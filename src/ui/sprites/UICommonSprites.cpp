/*
 * Looks up shared pictures in tables filled by the scene, taking the first row that matches.
 * Products and chests give an empty sprite when no row fits, while game and jackpot icons are
 * required. On creation it also hands the emoji font families to EmojiSets.
 */
#include "ui/sprites/UICommonSprites.h"

#include "app/utils/EmojiSets.h"
#include "platform/system/Error.h"

namespace tessel {
namespace {

template <class Entry, class Predicate>
Sprite FirstSprite(const QList<Entry*>& entries, Predicate matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found != entries.end() ? Sprite((*found)->sprite) : Sprite();
}

template <class Entry, class Game>
Sprite IconOf(const QList<Entry*>& entries, Game game) {
    const Sprite icon = FirstSprite(entries, [game](const Entry* entry) { return entry->gameType == game; });
    return Require(icon, qPrintable("The icon of " + EnumName(game)));
}

}  // namespace

void UICommonSprites::OnCreated() {
    // An empty list leaves the families already set in EmojiSets alone.
    if (!emojiSpriteAssets.isEmpty()) EmojiSets::SetFamilies(GetEmojiSpriteAssets());
}

Sprite UICommonSprites::GetSpriteByProduct(const QList<SpriteByProduct*>& sprites, PRODUCT_TYPES productType) {
    return FirstSprite(sprites, [=](const SpriteByProduct* entry) { return entry->productType == productType; });
}

Sprite UICommonSprites::GetGameTypeIcon(GAME_TYPES type) const {
    return IconOf(gameTypeIcons, type);
}

Sprite UICommonSprites::GetJackpotIcon(MAIN_GAME_TYPES type) const {
    return IconOf(jackpotIcons, type);
}

Sprite UICommonSprites::GetChestSprite(int index, bool isLocked) const {
    // Each chest takes two rows, locked and open, so six rows mean chests 0 to 2: index 5 becomes
    // 2 and -1 becomes 0. The outer max keeps an empty table at 0 rather than -1.
    const int chest = std::max(0, std::min(index, int(chestIcons.size()) / 2 - 1));
    const auto found = std::ranges::find_if(chestIcons, [=](const ChestSprites* entry) {
        return entry->chestIndex == chest && entry->isLocked == isLocked;
    });
    return found != chestIcons.end() ? Sprite((*found)->spr) : Sprite();
}

}  // namespace tessel
