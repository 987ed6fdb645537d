#pragma once

#include <QUrl>
#include <optional>
#include <vector>

#include "platform/system/Callback.h"

namespace tessel {

/// One picture, sound or JSON document of the catalogue.
struct CatalogueAsset {
    /// The file's name without its suffix, such as "CardBack".
    QString name;
    /// As QFile takes it.
    QString path;

    QUrl Url() const { return path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path); }
};

/// The content that the server names by key: emoji, avatars, card packs, themes. A key is a folder or a single file
/// of "assets/catalogue/", with or without ".bundle" at its end. It only selects among those, and never forms a path.
namespace AssetCatalogue {

using Assets = std::vector<CatalogueAsset>;

/// The assets under the key, by name. Empty for a key that is not known.
Assets Locate(const QString& key);
/// The asset of that name under the key; without a name, the first.
std::optional<CatalogueAsset> Find(const QString& key, const QString& name = {});
/// Locate, answered in the next frame.
void Load(const QString& key, Lifeline owner, std::function<void(const Assets&)> done);

/// Adds the keys of another folder for the rest of this run.
void AddFolder(const QString& folder);

}  // namespace AssetCatalogue
}  // namespace tessel
