/*
 * Indexes the built-in catalogue and added folders by key, and answers lookups from that index
 * alone. A key from outside is only compared with known names and never reaches the file system.
 */
#include "platform/system/AssetCatalogue.h"

#include <QDir>

#include "platform/system/Later.h"
#include "platform/system/PerRun.h"

namespace tessel::AssetCatalogue {
namespace {

// Data only: nothing that the server names may ever be a template or a script.
const QStringList dataFiles{"*.svg", "*.png", "*.jpg", "*.gif", "*.wav", "*.json"};

Assets AssetsIn(const QString& folder) {
    Assets assets;
    for (const QFileInfo& file : QDir(folder).entryInfoList(dataFiles, QDir::Files, QDir::Name)) {
        assets.push_back({file.completeBaseName(), file.filePath()});
    }
    return assets;
}

struct Index {
    QHash<QString, Assets> assetsByKey;

    Index() { Add(":/assets/catalogue"); }

    void Add(const QString& root) {
        for (const CatalogueAsset& single : AssetsIn(root)) assetsByKey[single.name] = {single};
        // Folders come second, so a folder replaces a single file of the same key. An entry is
        // replaced whole, never merged, which also holds for a root added later.
        for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            assetsByKey[folder.fileName()] = AssetsIn(folder.filePath());
        }
    }
};

PerRun<Index> catalogue;

}  // namespace

Assets Locate(const QString& key) {
    const QLatin1String suffix(".bundle");
    // "themes.bundle" and "themes" give the same entry.
    return catalogue->assetsByKey.value(key.endsWith(suffix) ? key.chopped(suffix.size()) : key);
}

std::optional<CatalogueAsset> Find(const QString& key, const QString& name) {
    for (const CatalogueAsset& asset : Locate(key)) {
        if (name.isEmpty() || asset.name == name) return asset;
    }
    return std::nullopt;
}

void Load(const QString& key, Lifeline owner, std::function<void(const Assets&)> done) {
    // The lookup itself waits too, so a folder added before the next frame still counts.
    Later::NextFrame(std::move(owner), [key, done = std::move(done)] { done(Locate(key)); });
}

void AddFolder(const QString& folder) {
    catalogue->Add(folder);
}

}  // namespace tessel::AssetCatalogue
