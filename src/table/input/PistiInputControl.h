#pragma once

#include "table/input/CardBaseInputControl.h"

namespace tessel {

/// The touches of Pisti.
class PistiInputControl : public CardBaseInputControl {
    Q_OBJECT
    QML_ELEMENT

public:
    /// My answer to a card that was played face down.
    void ResponseBluff(bool isBluff);
};

}  // namespace tessel
