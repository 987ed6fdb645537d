#pragma once

#include "table/bluff/ResponseBluffMenu.h"
#include "table/input/CardBaseInputControl.h"

namespace tessel {

/// The touches of Pisti.
class PistiInputControl : public CardBaseInputControl {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ResponseBluffMenu, bluffAnswers);

public:
    /// My answer to a card that was played face down.
    void ResponseBluff(bool isBluff);

protected:
    void OnCreated() override;
};

}  // namespace tessel
