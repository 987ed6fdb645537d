#pragma once

#include <deque>

#include "app/utils/EnumerableUtils.h"

namespace tessel {

/// A queue that keeps only its newest items. It is walked from the oldest to the newest.
template <class T>
class FixedSizedQueue {
public:
    explicit FixedSizedQueue(int limit) { SetLimit(limit); }

    int Limit() const { return limit; }
    /// At least 1. A lower limit takes effect at the next Enqueue.
    void SetLimit(int value) { limit = std::max(value, 1); }

    void Enqueue(T item) {
        while (Count() >= limit) items.pop_front();
        items.push_back(std::move(item));
    }
    /// Throws when the queue is empty.
    T Dequeue() { return EnumerableUtils::Pop(items); }
    void Clear() { items.clear(); }

    int Count() const { return int(items.size()); }
    const T& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::deque<T> items;
    int limit = 1;
};

}  // namespace tessel
