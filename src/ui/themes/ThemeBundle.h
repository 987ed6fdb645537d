#pragma once

#include <QVariantHash>

#include "platform/system/Callback.h"

namespace tessel::ThemeBundle {

/// Nothing when the bundle is unknown, one of its files is damaged or two share a name.
using Assets = std::optional<QVariantHash>;

/// Reads a theme of the catalogue into its assets by name: a picture into a QImage, a sound into an AudioClip, and
/// "MusicSelector.json" into a MusicByTime. Answers in a later frame.
void Load(const QString& key, Lifeline owner, std::function<void(const Assets&)> done);

}  // namespace tessel::ThemeBundle
