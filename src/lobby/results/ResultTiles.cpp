/*
 * Keeps a pool of tile pictures: Clear hides them and resets the count, and each Put takes the
 * next one, creating a picture only when all are in use.
 */
#include "lobby/results/ResultTiles.h"

#include "app/GameManager.h"
#include "platform/scene/Templates.h"
#include "store/packs/CardPackController.h"

namespace tessel::lobby {

void ResultTiles::Clear() {
    for (Picture* tile : tiles) tile->SetActive(false);
    shownCount = 0;
}

void ResultTiles::Put(int tileId, int row, int column) {
    if (shownCount == tiles.size()) tiles.append(Instantiate<Picture>(tileTemplate, this));
    Picture* tile = tiles[shownCount++];
    tile->SetSprite(GameManager::CardPackController()->GetCardSprite(tileId));
    // With a pitch 40 wide and 60 high, row 1 and column 3 land at (120, 60).
    tile->setPosition({column * pitch.width(), row * pitch.height()});
    tile->SetActive(true);
}

}  // namespace tessel::lobby
