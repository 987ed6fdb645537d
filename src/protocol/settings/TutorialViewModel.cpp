/*
 * Reads one tutorial: its id, its reward list, and its level and priority from the short keys "l"
 * and "p".
 */
#include "protocol/settings/TutorialViewModel.h"

#include "net/SFSUtils.h"

namespace tessel {

void TutorialViewModel::Parse(const SFSObject& data) {
    id = ReadOr(data, "id", 0);
    reward = ProductItem::ToList(data.Get<SFSArray>("reward"));
    level = data.Get<int>("l");
    priority = data.Get<int>("p");
}

}  // namespace tessel
