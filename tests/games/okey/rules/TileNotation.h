#pragma once

#include <map>
#include <sstream>
#include <string>

#include "games/okey/rules/Tile.h"

namespace tessel::okey {

/// The okey of most tests: the black 13.
inline constexpr int TestOkey = 51;

/// Reads "r5 b5 o5 k5 * f": red, blue, orange, black, the okey and the fake okey. A repeat is the second copy.
inline Tiles ParseTiles(const std::string& text, int okeyId = TestOkey) {
    std::istringstream words(text);
    std::map<int, int> copies;
    Tiles tiles;
    for (std::string word; words >> word;) {
        int face = word == "*" ? okeyId : Card::FakeOkey;
        if (word.size() > 1) face = int(std::string("rbok").find(word[0])) * 13 + std::stoi(word.substr(1)) - 1;
        tiles.push_back(face + Card::PackSize * copies[face]++);
    }
    return tiles;
}

/// The same notation, with " | " between groups.
inline std::string Describe(const TileGroups& groups, int okeyId = TestOkey) {
    std::string text;
    for (const Tiles& group : groups) {
        if (!text.empty()) text += " |";
        for (const int id : group) {
            if (!text.empty()) text += ' ';
            if (Tile::IsOkey(id, okeyId)) {
                text += '*';
            } else if (Tile::IsFakeOkey(id)) {
                text += 'f';
            } else {
                text += "rbok"[Tile::GetTileColor(id, okeyId)] + std::to_string(Tile::GetTileNumber(id, okeyId));
            }
        }
    }
    return text;
}

}  // namespace tessel::okey
