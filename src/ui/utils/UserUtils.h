#pragma once

/// Converts between a database id and the player number that people see.
namespace tessel::UserUtils {

inline constexpr unsigned tesselIdOffset = 109'338'111;

// Unsigned, so that a number out of range wraps.
constexpr int TesselId(int dbId) {
    return int(unsigned(dbId) + tesselIdOffset);
}

constexpr int DatabaseId(int tesselId) {
    return int(unsigned(tesselId) - tesselIdOffset);
}

}  // namespace tessel::UserUtils
