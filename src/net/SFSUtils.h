#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel {

/// The defaulted read, which never throws: nothing for a missing key or a null, and nothing but a log line for another
/// type. A qint64 is also read from an int or a double.
template <class T>
std::optional<T> ReadOptional(const SFSObject& data, QAnyStringView key);

/// The defaulted read with its default: `ReadOr(data, "level", 1)`, `ReadOr<qint64>(data, "coin")`.
template <class T>
T ReadOr(const SFSObject& data, QAnyStringView key, T defaultVal = {}) {
    return ReadOptional<T>(data, key).value_or(std::move(defaultVal));
}

inline QString ReadOr(const SFSObject& data, QAnyStringView key, const char* defaultVal) {
    return ReadOr<QString>(data, key, defaultVal);
}

namespace SFSUtils {

/// ReadOr for an object that may itself be absent.
template <class T>
T TryToGetOrDefault(const std::optional<SFSObject>& data, QAnyStringView variableKey, T defaultVal = {}) {
    return data ? ReadOr<T>(*data, variableKey, std::move(defaultVal)) : defaultVal;
}

/// Maps each element through `del`, such as `ParseAs<Gift>`. Throws for an element that is not an object.
template <class Make>
auto GetArray(const SFSArray& array, Make del) {
    std::vector<std::invoke_result_t<Make, const SFSObject&>> elements;
    elements.reserve(array.Size());
    for (const sfs::SFSValue& element : array) elements.push_back(del(element.As<SFSObject>()));
    return elements;
}

SFSArray GetSFSArray(const std::vector<std::vector<int>>& ids);
/// Throws for an element that is not an int array.
std::vector<std::vector<int>> GetTwoDimensionalIntList(const SFSArray& array);

/// The nearest whole number, a half going to the even neighbour. Throws when it does not fit.
qint64 RoundToLong(double value);

}  // namespace SFSUtils
}  // namespace tessel
