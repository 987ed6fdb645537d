/*
 * Asks each loaded font in turn whether it has a glyph for a code point.
 */
#include "app/utils/EmojiSets.h"

#include <QFont>
#include <QRawFont>

#include "platform/system/PerRun.h"

namespace tessel::EmojiSets {
namespace {

// Empty until first use, which tells "never set" from a list set to no families.
PerRun<std::optional<std::vector<QRawFont>>> sets;

}  // namespace

bool CanDraw(char32_t codePoint) {
    if (!*sets) SetFamilies({"Noto Color Emoji"});
    return std::ranges::any_of(**sets, [=](const QRawFont& set) { return set.supportsCharacter(uint(codePoint)); });
}

void SetFamilies(const QStringList& families) {
    sets->emplace();
    for (const QString& family : families) (*sets)->push_back(QRawFont::fromFont(QFont(family)));
}

}  // namespace tessel::EmojiSets
