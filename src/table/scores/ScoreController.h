#pragma once

#include "platform/scene/SceneNode.h"
#include "protocol/table/PlayerScore.h"

namespace tessel {

/// Keeps the scores of the game at the open table.
class ScoreController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO(table): keep the scores.
    int RoundIndex() const { return 1; }
    std::vector<std::vector<RoundScore>> RoundScores() const { return {}; }
};

}  // namespace tessel
