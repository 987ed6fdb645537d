/*
 * Turns an arrangement into one line of text, with each group as a bracketed list of tile ids,
 * such as [3 4 5].
 */
#include "games/okey/rules/sorting/Node.h"

#include <QStringList>

namespace tessel::okey {
namespace {

QString ListText(TileSpan tiles) {
    QStringList ids;
    for (const int id : tiles) ids << QString::number(id);
    return '[' + ids.join(' ') + ']';
}

}  // namespace

QString Node::toString() const {
    QString groups;
    // The groups follow each other without a separator.
    for (const Tiles& group : hand) groups += ListText(group);
    return QString("Node{hand=%1, children=[], unusedCards=%2, depth=%3}")
        .arg(groups, ListText(unusedCards))
        .arg(getDepth());
}

}  // namespace tessel::okey
