#pragma once

#include <QByteArray>
#include <functional>

#include "platform/system/Callback.h"

namespace tessel::ScreenCapture {

/// Hands the screen to `onComplete` as a PNG file once the next frame is drawn, unless `owner` is gone by then.
void Capture(Lifeline owner, std::function<void(const QByteArray&)> onComplete);

}  // namespace tessel::ScreenCapture
