// Which class plays which game type.
#include "games/batak_pisti/batak/BatakGame358.h"
#include "games/batak_pisti/batak/BatakGamePaired.h"
#include "games/batak_pisti/batak/BatakVariants.h"
#include "games/batak_pisti/batak/SpadesGame.h"
#include "games/batak_pisti/pisti/PistiGame.h"
#include "table/game/TableClass.h"
#include "table/layouts/BatakInspectorElements.h"
#include "table/layouts/PistiInspectorElements.h"

namespace tessel {
namespace {

using namespace batak;
using namespace pisti;

// Each entry ties one game type to the class that plays it and to the class that holds its scene
// elements. The six Batak types share BatakInspectorElements and the four Pisti types share
// PistiInspectorElements. The pair has to fit: BatakGame's constructor, for one, takes a
// BatakInspectorElements. Each game type occurs once, so a new game needs an entry with a type
// that is not listed yet.
const TableClass tableClasses[] = {
    TableClass::Of<BatakGameSolo, BatakInspectorElements>(GAME_TYPES::SOLO),
    TableClass::Of<BatakGameBidding, BatakInspectorElements>(GAME_TYPES::BIDDING),
    TableClass::Of<BatakGamePaired, BatakInspectorElements>(GAME_TYPES::PAIRED),
    TableClass::Of<BatakGameDiscard, BatakInspectorElements>(GAME_TYPES::DISCARD),
    TableClass::Of<BatakGame358, BatakInspectorElements>(GAME_TYPES::GAME358),
    TableClass::Of<SpadesGame, BatakInspectorElements>(GAME_TYPES::SPADES),
    TableClass::Of<PistiGameSoloClassic, PistiInspectorElements>(GAME_TYPES::PISTI_SOLO_CLASSIC),
    TableClass::Of<PistiGameSoloBluff, PistiInspectorElements>(GAME_TYPES::PISTI_SOLO_BLUFF),
    TableClass::Of<PistiGamePairedClassic, PistiInspectorElements>(GAME_TYPES::PISTI_PAIRED_CLASSIC),
    TableClass::Of<PistiGamePairedBluff, PistiInspectorElements>(GAME_TYPES::PISTI_PAIRED_BLUFF),
};

}  // namespace
}  // namespace tessel
