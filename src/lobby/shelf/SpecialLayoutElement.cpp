/*
 * Waits for the end of the frame, measures the first tile and sets the layout's spacing from it.
 */
#include "lobby/shelf/SpecialLayoutElement.h"

namespace tessel::lobby {

void SpecialLayoutElement::OnStarted() {
    if (usedLayout != UsedLayout::NONE) StartCoroutine(FitSpacing());
}

Routine SpecialLayoutElement::FitSpacing() {
    co_await EndOfFrame();
    const QList<QQuickItem*> tiles = layoutGroup->childItems();
    if (tiles.size() < 2) co_return;

    const double excess = Excess(tiles.first()->size());
    const auto shownTiles = double(std::ranges::count_if(tiles, Scene::IsActiveSelf));
    const double spacing = layoutGroup->property("spacing").toDouble();
    // With an excess of 50, three shown tiles and a spacing of 5, this gives -(5 + 150) = -155.
    layoutGroup->setProperty("spacing", excess > 0 ? -(spacing + excess * shownTiles) : conformMargin);
}

double SpecialLayoutElement::Excess(QSizeF tile) const {
    // At ratio 2, a tile of 250 by 100 is 250 - 200 = 50 too wide.
    if (usedLayout == UsedLayout::HORIZONTAL) return tile.width() - tile.height() * aspectRatio;
    return tile.height() - tile.width() / aspectRatio;
}

}  // namespace tessel::lobby
