#pragma once

#include "protocol/news/NewsFeedViewModel.h"

namespace tessel::social {

using NewsEntry = std::shared_ptr<NewsFeedViewModel>;

/// The current news store, as its screens use it. Before the first sign-in it is empty.
namespace NewsFeeds {

bool AreLoaded();
void Sort();
/// Every entry, in the store's order.
std::vector<NewsEntry> All();
/// In the store's order.
std::vector<NewsEntry> At(NewsFeed::PLACE place);
/// Tells the server, unless the entry is absent or read already.
void MarkRead(const NewsEntry& entry);

}  // namespace NewsFeeds
}  // namespace tessel::social
