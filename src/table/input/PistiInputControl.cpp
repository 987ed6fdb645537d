#include "table/input/PistiInputControl.h"

#include "games/batak_pisti/pisti/PistiGame.h"

namespace tessel {

void PistiInputControl::OnCreated() {
    // On the wire, true accepts the face-down card.
    bluffAnswers->bluffBtn->OnClick.AddListener(this, [this] { ResponseBluff(false); });
    bluffAnswers->believeBtn->OnClick.AddListener(this, [this] { ResponseBluff(true); });
}

void PistiInputControl::ResponseBluff(bool isBluff) {
    if (auto* game = dynamic_cast<pisti::PistiGame*>(Game())) game->ResponseBluff(isBluff);
}

}  // namespace tessel
