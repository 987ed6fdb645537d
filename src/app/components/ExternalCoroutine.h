#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Runs the routines of plain objects, for the whole run. The caller stops its routine before it dies.
class ExternalCoroutine : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneNode::StartCoroutine;

    /// Replaces the routine that `handle` holds.
    void StartCoroutine(Routine routine, RoutineHandle& handle) {
        handle.Stop();
        handle = StartCoroutine(std::move(routine));
    }
};

}  // namespace tessel
