#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel::sfs {

/// What the decoder accepts. Each is checked before memory is taken for it.
namespace Limits {
inline constexpr int frameBytes = 2 * 1024 * 1024;
inline constexpr int inflatedBytes = 8 * 1024 * 1024;
inline constexpr int depth = 32;
/// Values and strings in one message.
inline constexpr int elements = 250'000;
}  // namespace Limits

/// Throws for a string or a list that is too long for its length field.
QByteArray EncodeObject(const SFSObject& object);
/// Throws unless the bytes are exactly one object within the limits. `values`, when given, receives how many values
/// and strings it holds, as the limit counts them.
SFSObject DecodeObject(QByteArrayView bytes, int* values = nullptr);

}  // namespace tessel::sfs
