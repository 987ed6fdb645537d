#pragma once

#include <QUrl>

#include "platform/scene/widgets/Sprite.h"

namespace tessel::PictureSources {

/// A decoded picture. An animated one has several frames, a failed one none.
struct Frames {
    QList<QImage> images;
    QList<int> delaysMs;
};

inline constexpr qint64 largestFileBytes = 8 << 20;

/// The packaged art at a path such as "Textures/avatars/3". Nothing for one that is unknown or leaves the folder.
Sprite Packaged(const QString& path);

/// Whether the address may be downloaded: http and https only.
bool IsWebAddress(const QUrl& url);

// Slow, so meant for a worker thread.
/// The first frame of a download. Nothing for one that is huge, cut short or not a bitmap.
Frames DecodeDownload(QByteArray bytes);
/// Every frame of a file of the catalogue.
Frames DecodeFile(const QString& path);

}  // namespace tessel::PictureSources
