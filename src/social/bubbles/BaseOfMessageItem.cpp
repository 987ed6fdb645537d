/*
 * Fills the sender's part of a row, passing over the photo or chat badge if the row has none.
 */
#include "social/bubbles/BaseOfMessageItem.h"

namespace tessel::social {

void BaseOfMessageItem::SetPhotoURL(const QString& url, std::optional<int> ownerId, const QString& badgeUrl,
                                    const QString& chatBadgeUrl) {
    if (photo) photo->SetArgs(url, ownerId, badgeUrl, "Badge");
    if (chatBadge) chatBadge->SetIcon(chatBadgeUrl, "Badge");
}

void BaseOfMessageItem::SetUserName(const QString& playerName, bool isActive) {
    // Line breaks and runs of spaces shrink to single spaces.
    nameText->SetText(playerName.simplified());
    nameText->SetActive(isActive);
}

}  // namespace tessel::social
