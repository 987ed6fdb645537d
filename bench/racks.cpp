// Sorts 10,000 racks of 22 tiles, half by each variant's rules. Every third rack holds both okeys.

#include <cstdio>
#include <numeric>

#include "Percentile.h"
#include "games/okey/rules/sorting/Okey101Sort.h"
#include "games/okey/rules/sorting/OkeyClassicSort.h"
#include "platform/system/Random.h"

namespace {

using namespace tessel;
using namespace tessel::okey;

constexpr int RackCount = 10'000;
constexpr int RackSize = 22;

// Shuffles every tile id and keeps the first RackSize, so no id occurs twice. For a rack with the
// okeys, the partition first moves them to the front, where the cut cannot drop them.
Tiles DrawRack(Random& random, int okeyId, bool withBothOkeys) {
    Tiles tiles(Card::TileCount);
    std::iota(tiles.begin(), tiles.end(), 0);
    random.Shuffle(tiles);
    if (withBothOkeys) std::ranges::partition(tiles, [okeyId](int id) { return Card::isOkeyCard(id, okeyId); });
    tiles.resize(RackSize);
    // Without this second shuffle, the forced okeys would always lead the rack.
    random.Shuffle(tiles);
    return tiles;
}

}  // namespace

int main() {
    const Okey101Sort sort101;
    const OkeyClassicSort sortClassic;
    const BaseOfSorting* sorters[]{&sort101, &sortClassic};

    Random random(1);
    std::vector<double> times;
    for (int index = 0; index < RackCount; ++index) {
        const int okeyId = random.Int(0, Card::FakeOkey);
        const Tiles rack = DrawRack(random, okeyId, index % 3 == 0);
        // Even indexes go to sort101 and odd ones to sortClassic. As okeys are forced at every
        // third index, both sorters get such racks: index 0 goes to the first, index 3 to the
        // second. The rack is drawn outside the timed call.
        times.push_back(bench::Milliseconds([&] { sorters[index % 2]->getBestNode(rack, false, okeyId); }));
    }
    std::printf("rack_p99_ms %.3f ms\n", bench::Percentile(times, 0.99));
    std::printf("rack_max_ms %.3f ms\n", bench::Percentile(times, 1));
}
