#pragma once

#include <QList>
#include <QVector2D>

class QEvent;

namespace tessel {

class SceneNode;

/// The one finger (or mouse) and the back key, polled once a frame. Positions are screen pixels, y up.
/// A tap that fits inside one frame still shows as a press in one frame and a release in the next.
namespace Pointer {

bool WasPressed();
/// True from the frame of the press up to, but not in, the frame of the release.
bool IsHeld();
bool WasReleased();
QVector2D Position();
/// Where the finger is now, ahead of the next poll: for the handlers of Qt's events.
QVector2D LatestPosition();
bool WasBackPressed();

/// Every touchable node under the point, front first.
QList<SceneNode*> HitsAt(QVector2D screenPoint);

// Called by the stage and the frame loop.
void Observe(const QEvent& event);
void BeginFrame();

}  // namespace Pointer
}  // namespace tessel
