/*
 * Fills an emoji entry from server data; a missing subcategory reads as 1, while the other numbers
 * fall back to 0.
 */
#include "protocol/chat/EmojiViewModel.h"

#include "net/SFSUtils.h"

namespace tessel {

void EmojiViewModel::Parse(const SFSObject& data) {
    order = ReadOr(data, "order", 0);
    category = ReadOr(data, "category", 0);
    subCategory = ReadOr(data, "subCategoryId", 1);
    bundleName = ReadOr<QString>(data, "bundleName");
    id = ReadOr(data, "id", 0);
}

}  // namespace tessel
