#pragma once

#include <optional>

#include <QDir>

namespace tessel {

/// Where the pictures go, when TESSEL_GALLERY names a folder. The Turkish and the English run take the same pictures
/// under the same names, so a language other than Turkish keeps to a folder of its own inside (DIR/english/), and the
/// pictures of one run never replace those of the other.
inline std::optional<QDir> Gallery() {
    if (!qEnvironmentVariableIsSet("TESSEL_GALLERY")) return std::nullopt;
    QDir gallery(qEnvironmentVariable("TESSEL_GALLERY"));
    const QString language = qEnvironmentVariable("TESSEL_LANGUAGE", "turkish");
    if (language != "turkish") gallery.setPath(gallery.filePath(language));
    if (!gallery.mkpath(".")) return std::nullopt;
    return gallery;
}

}  // namespace tessel
