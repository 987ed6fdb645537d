#pragma once

#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::okey {

/// One tile in a list of discards.
class DiscardedTilesItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image);

public:
    int Id() const { return id; }
    void SetCard(int cardId);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnCardDeckUpdated(bool success);

    int id = -1;
    Subscriptions listening;
};

/// Every tile that one seat has discarded, for a player who goes for pairs.
class DiscardedTilesPopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);

public:
    void SetDiscardedCards(std::vector<int> ids);

protected:
    void OnCreated() override;
    void OnShow() override { SetupScroll(); }

private:
    void SetupScroll();
    void OnRowsChanged();
    void Reload(int index, DiscardedTilesItem& item) const;

    std::vector<int> discardedCards;
};

}  // namespace tessel::okey
