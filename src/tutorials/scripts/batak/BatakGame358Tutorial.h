#pragma once

#include "tutorials/scripts/batak/BatakMainTutorial.h"

namespace tessel::tutorials {

/// A scripted hand of 3-5-8. The lobby has no tutorial of that game to offer, so nothing starts it.
class BatakGame358Tutorial : public BatakMainTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Throws: there is no such tutorial type.
    TUTORIAL_TYPES TutorialType() const override;

protected:
    int PlayerCount() const override { return 3; }
    void SetSequences() override;
};

}  // namespace tessel::tutorials
