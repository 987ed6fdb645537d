#pragma once

#include <QStringList>

/// The emoji that the app can draw. Each set is a font.
namespace tessel::EmojiSets {

bool CanDraw(char32_t codePoint);
/// Replaces the sets by the fonts of these families. At first there is the one that we install.
void SetFamilies(const QStringList& families);

}  // namespace tessel::EmojiSets
