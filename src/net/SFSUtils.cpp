/*
 * Reads typed values from server objects and converts nested int lists and doubles. ReadOptional
 * turns a missing, null or unconvertible value into an empty optional, while
 * GetTwoDimensionalIntList and RoundToLong let the error out to the caller.
 */
#include "net/SFSUtils.h"

#include <cmath>

#include "platform/sfs/WireTypes.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"

namespace tessel {
namespace {

template <class T>
std::optional<T> Convert(const sfs::SFSValue& value) {
    return value.As<T>();
}

template <>
std::optional<qint64> Convert(const sfs::SFSValue& value) {
    // Widening an int loses nothing, so of these three types just the double needs a range check.
    if (const int* narrow = value.If<int>()) return *narrow;
    if (const qint64* exact = value.If<qint64>()) return *exact;
    if (const double* real = value.If<double>()) return SFSUtils::RoundToLong(*real);
    return std::nullopt;
}

}  // namespace

template <class T>
std::optional<T> ReadOptional(const SFSObject& data, QAnyStringView key) {
    const sfs::SFSValue* value = data.Value(key);
    if (!value || value->IsNull()) return std::nullopt;
    try {
        return Convert<T>(*value);
    } catch (const Error& error) {
        Log::Exception(Error(QString("\"%1\": %2").arg(key.toString(), error.Message())));
        return std::nullopt;
    }
}

// The template's body is in this file, so a type outside the SFS_WIRE_TYPES list compiles
// elsewhere but does not link.
#define SFS_INSTANTIATE(Held, WIRE) template std::optional<Held> ReadOptional(const SFSObject&, QAnyStringView);
SFS_WIRE_TYPES(SFS_INSTANTIATE)

SFSArray SFSUtils::GetSFSArray(const std::vector<std::vector<int>>& ids) {
    SFSArray array;
    for (const std::vector<int>& group : ids) array.Add(group);
    return array;
}

std::vector<std::vector<int>> SFSUtils::GetTwoDimensionalIntList(const SFSArray& array) {
    std::vector<std::vector<int>> groups;
    for (const sfs::SFSValue& group : array) groups.push_back(group.As<std::vector<int>>());
    return groups;
}

qint64 SFSUtils::RoundToLong(double value) {
    constexpr double limit = 0x1p63;
    const double rounded = std::nearbyint(value);
    // 2^63 itself is one too many for a qint64 while -2^63 fits, and NaN fails both comparisons.
    // 2.5 gives 2 and 3.5 gives 4.
    const bool fits = rounded >= -limit && rounded < limit;
    if (!fits) throw Error(QString("%1 does not fit a whole number").arg(value));
    return qint64(rounded);
}

}  // namespace tessel
