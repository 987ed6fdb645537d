#pragma once

#include <QPointer>
#include <QString>

#include "games/okey/rules/Card.h"
#include "platform/system/NamedEnum.h"

namespace tessel {
class CardActor;
}

// What moves between a rack and the opened groups of Okey 101. The actors stay on this device; the constructors that
// take them are templates so that the rules need no scene.
namespace tessel::okey {

/// An end of an opened group. The value is also the column step from its end tile to the slot beyond.
NAMED_ENUM(ADD_WAY, LEFT = -1, RIGHT = 1);

/// A tile added at one end of a group.
struct AddCardItem {
    AddCardItem() = default;
    AddCardItem(int groupIndex, int cardId, ADD_WAY addWay) : groupIndex(groupIndex), cardId(cardId), addWay(addWay) {}
    template <class Actor>
    AddCardItem(int groupIndex, Actor* actor, ADD_WAY addWay)
        : groupIndex(groupIndex), cardId(actor->Id()), addWay(addWay), cardActor(actor) {}

    QString ToString() const;

    int groupIndex = -1;
    int cardId = -1;
    ADD_WAY addWay = ADD_WAY::RIGHT;
    QPointer<CardActor> cardActor;
    /// How many tiles the same search placed on that end before this one.
    int visualSideIndex = 0;
};

/// A real tile that takes the place of an okey lying in a group.
struct ReplaceCardItem {
    ReplaceCardItem() = default;
    ReplaceCardItem(int groupIndex, int cardId, int replacedCardId)
        : groupIndex(groupIndex), cardId(cardId), replacedCardId(replacedCardId) {}
    template <class Actor>
    ReplaceCardItem(int groupIndex, Actor* actor, int replacedCardId)
        : groupIndex(groupIndex), cardId(actor->Id()), replacedCardId(replacedCardId), cardActor(actor) {}

    QString ToString() const;

    int groupIndex = -1;
    int cardId = -1;
    /// The okey that leaves the group.
    int replacedCardId = -1;
    QPointer<CardActor> cardActor;
};

/// One group laid open.
struct OpenHandItem {
    OpenHandItem() = default;
    OpenHandItem(Tiles group, int groupIndex) : groupIndex(groupIndex), group(std::move(group)) {}
    template <class Actors>
    requires requires(Actors actors) { actors.front()->Id(); }
    explicit OpenHandItem(const Actors& actors) : cardActors(actors.begin(), actors.end()) {
        for (const auto& actor : actors) group.push_back(actor->Id());
    }

    /// The server's number for the group; -1 while the player is only about to open it.
    int groupIndex = -1;
    Tiles group;
    std::vector<QPointer<CardActor>> cardActors;
};

}  // namespace tessel::okey
