/*
 * Formats a move onto an opened group as one bracketed line of the group's index and the tile ids.
 */
#include "games/okey/rules/GroupItems.h"

namespace tessel::okey {

QString AddCardItem::ToString() const {
    return QString("[Group: %1 Card: %2 Add: %3]").arg(groupIndex).arg(cardId).arg(EnumName(addWay));
}

QString ReplaceCardItem::ToString() const {
    return QString("[Group: %1 Card: %2 RCard: %3]").arg(groupIndex).arg(cardId).arg(replacedCardId);
}

}  // namespace tessel::okey
