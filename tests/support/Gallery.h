#pragma once

#include <optional>

#include <QDir>

namespace tessel {

/// Where the pictures go, when TESSEL_GALLERY names a folder. The Turkish and the English run take the same pictures
/// under the same names, so a language other than Turkish keeps to a folder of its own inside (DIR/english/), and the
/// pictures of one run never replace those of the other.
inline std::optional<QDir> Gallery() {
    const QString folder = qEnvironmentVariable("TESSEL_GALLERY");
    // Set but empty names no folder, rather than the one that the test runs in.
    if (folder.isEmpty()) return std::nullopt;
    QDir gallery(folder);
    const QString language = qEnvironmentVariable("TESSEL_LANGUAGE", "turkish");
    if (language != "turkish") gallery.setPath(gallery.filePath(language));
    if (!gallery.mkpath(".")) return std::nullopt;
    return gallery;
}

}  // namespace tessel
