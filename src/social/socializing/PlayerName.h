#pragma once

#include <QString>

namespace tessel::social {

/// A player's name for the inside of a sentence: its direction marks end with it, so that a name written
/// right-to-left, or with a stray override, cannot turn the rest of the sentence around.
inline QString Isolated(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069);
}

}  // namespace tessel::social
