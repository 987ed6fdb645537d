#pragma once

#include <vector>

namespace tessel {

/// An answer that fills a long ranked list.
template <class Entry>
class IInfinityResponse {
public:
    virtual ~IInfinityResponse() = default;

    /// All entries, in rank order.
    virtual const std::vector<Entry>& InfinityItems() const = 0;
    /// Whether the player's own entry is known.
    virtual bool HighlightAvailable() const = 0;
    /// Its place, which the lists count from 1.
    virtual int HighlightIndex() const = 0;
};

}  // namespace tessel
