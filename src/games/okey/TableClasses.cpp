// Which class plays which game type.
#include "games/okey/classic/OkeyGameClassic.h"
#include "games/okey/okey101/OkeyGame101.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "table/game/TableClass.h"

namespace tessel::okey {
namespace {

const TableClass tableClasses[] = {
    TableClass::Of<OkeyGameClassic, OkeyInspectorElements>(GAME_TYPES::OKEY_CLASSIC),
    TableClass::Of<OkeyGame101, OkeyInspectorElements>(GAME_TYPES::OKEY_101),
};

}  // namespace
}  // namespace tessel::okey
