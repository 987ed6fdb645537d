#include "table/input/PistiInputControl.h"

namespace tessel {

void PistiInputControl::OnCreated() {
    bluffAnswers->bluffBtn->OnClick.AddListener(this, [this] { ResponseBluff(true); });
    bluffAnswers->believeBtn->OnClick.AddListener(this, [this] { ResponseBluff(false); });
}

void PistiInputControl::ResponseBluff(bool isBluff) {
    // TODO(batak_pisti): PistiGame::ResponseBluff of the current game.
}

}  // namespace tessel
