#pragma once

#include "platform/sfs/SFSObject.h"

/// The lists of card or tile ids inside table messages.
namespace tessel::CardLists {

/// In display order.
std::vector<int> Sorted(std::vector<int> cards);
/// Nothing when the key is missing.
std::optional<std::vector<int>> ReadSortedIfPresent(const SFSObject& data, QAnyStringView key);
/// A required array that runs beside another of `count` elements. Throws when it is shorter.
std::vector<int> ReadParallel(const SFSObject& data, const QString& key, size_t count);
/// For logs.
QString Join(const std::vector<int>& ids, const QString& separator = ",");

}  // namespace tessel::CardLists
