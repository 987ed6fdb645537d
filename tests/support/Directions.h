#pragma once

#include <QString>
#include <vector>

namespace tessel {

/// Whether every direction mark of a shown text is shut inside an isolate that also closes what it opened, so that
/// one person's text cannot turn the rest of the line, or the lines below, around.
inline bool KeepsDirectionsApart(const QString& text) {
    constexpr char16_t isolate = 0x2069, embedding = 0x202C;
    std::vector<char16_t> open;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit == 0x2066 || unit == 0x2067 || unit == 0x2068) {
            open.push_back(isolate);
        } else if (unit == isolate) {
            // It closes the embeddings inside its isolate too.
            while (!open.empty() && open.back() == embedding) open.pop_back();
            if (open.empty()) return false;
            open.pop_back();
        } else if (unit == embedding) {
            if (open.empty() || open.back() != embedding) return false;
            open.pop_back();
        } else if ((unit >= 0x202A && unit <= 0x202E) || unit == 0x200E || unit == 0x200F || unit == 0x061C) {
            // Outside an isolate, even a mark sways the punctuation and digits around it.
            if (open.empty()) return false;
            if (unit >= 0x202A) open.push_back(embedding);
        }
    }
    return open.empty();
}

}  // namespace tessel
