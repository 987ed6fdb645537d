#pragma once

#include "platform/sfs/Entities.h"

/// Reads a variable as bool, int, qint64, double, QString, SFSObject or SFSArray, whatever its own type. Never throws.
namespace tessel::UserVariableUtils {

/// Nothing for a missing variable, or (logged) for one that does not convert. A null variable is zero for a number or
/// a flag, and nothing for a text, an object or an array.
template <class T>
std::optional<T> TryToGet(const sfs::Variable* variable);

/// Logs when there is no user.
const sfs::Variable* VariableOf(const sfs::UserPtr& source, const QString& key);

template <class T>
std::optional<T> TryToGet(const sfs::UserPtr& source, const QString& key) {
    return TryToGet<T>(VariableOf(source, key));
}

/// A null variable gives zero or empty, not the default.
template <class T>
T TryToGetOrDefault(const sfs::Variable* userVariable, T defaultVal = {}) {
    if (userVariable && userVariable->Value().IsNull()) return T{};
    return TryToGet<T>(userVariable).value_or(std::move(defaultVal));
}

template <class T>
T TryToGetOrDefault(const sfs::UserPtr& source, const QString& key, T defaultVal = {}) {
    return TryToGetOrDefault<T>(VariableOf(source, key), std::move(defaultVal));
}

}  // namespace tessel::UserVariableUtils
