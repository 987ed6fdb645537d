#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/system/Error.h"
#include "platform/system/Random.h"

/// Shuffling, drawing and comparing collections. It is all templates, so the rules can use it without the app.
namespace tessel::EnumerableUtils {

template <class List>
void ShuffleList(List& list) {
    Random::Shared().Shuffle(list);
}

/// The elements in a new order.
template <class Source>
auto Shuffle(const Source& source) {
    std::vector<std::ranges::range_value_t<Source>> shuffled(source.begin(), source.end());
    ShuffleList(shuffled);
    return shuffled;
}

/// Fewer when the source is shorter.
template <class Source>
auto PickRandom(const Source& source, int count) {
    auto picked = Shuffle(source);
    picked.erase(picked.begin() + std::clamp(count, 0, int(picked.size())), picked.end());
    return picked;
}

/// Removes and returns the element at `index`. Throws when there is none.
template <class List>
typename List::value_type PullAt(List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) throw Error("The list has no such element");
    typename List::value_type element = std::move(list[index]);
    list.erase(list.begin() + index);
    return element;
}

/// Removes and returns the first element. Throws for an empty list.
template <class List>
auto Pop(List& list) {
    return PullAt(list, 0);
}

/// Removes and returns any one element. Throws for an empty list.
template <class List>
auto PullRandom(List& list) {
    return PullAt(list, Random::Shared().Int(0, int(list.size())));
}

/// Throws for an empty source.
template <class Source>
auto PickRandom(const Source& source) {
    auto shuffled = Shuffle(source);
    if (shuffled.empty()) throw Error("The list has no such element");
    return std::move(shuffled.front());
}

template <class List, class Element>
bool Contains(const List& list, const Element& element) {
    return std::find(std::begin(list), std::end(list), element) != std::end(list);
}

/// Whether every element of `containsList` occurs in `controlledList`.
template <class Controlled, class Contained>
bool ContainsAll(const Controlled& controlledList, const Contained& containsList) {
    return std::ranges::all_of(containsList, [&](const auto& element) { return Contains(controlledList, element); });
}

}  // namespace tessel::EnumerableUtils
