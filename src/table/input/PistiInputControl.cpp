#include "table/input/PistiInputControl.h"

namespace tessel {

void PistiInputControl::ResponseBluff(bool isBluff) {
    // TODO(batak_pisti): PistiGame::ResponseBluff of the current game.
}

}  // namespace tessel
