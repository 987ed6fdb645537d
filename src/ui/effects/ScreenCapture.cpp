/*
 * Runs one coroutine per request, which grabs the stage and encodes it in memory.
 */
#include "ui/effects/ScreenCapture.h"

#include <QBuffer>

#include "platform/scene/Routine.h"
#include "platform/scene/Stage.h"
#include "platform/system/PerRun.h"

namespace tessel::ScreenCapture {
namespace {

PerRun<RoutineSet> captures;

// Takes its parameters by value, as it outlives the call that starts it.
Routine CaptureWhenDrawn(Lifeline owner, std::function<void(const QByteArray&)> onComplete) {
    co_await EndOfFrame();
    if (!owner.IsAlive() || !onComplete) co_return;
    QBuffer png;
    Stage::Current().Capture().save(&png, "PNG");
    // The bytes belong to the local buffer, so a callback that needs them later must keep a copy.
    onComplete(png.data());
}

}  // namespace

void Capture(Lifeline owner, std::function<void(const QByteArray&)> onComplete) {
    captures->Start(CaptureWhenDrawn(std::move(owner), std::move(onComplete)));
}

}  // namespace tessel::ScreenCapture
