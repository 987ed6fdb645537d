/*
 * Locates a theme's files, decodes the pictures on a worker, then builds the table of assets in
 * the completion step. Any file that cannot be read as a picture, a music selector or a sound
 * rejects the whole bundle, so a caller receives a complete theme or nothing.
 */
#include "ui/themes/ThemeBundle.h"

#include "platform/system/AssetCatalogue.h"
#include "platform/system/Json.h"
#include "platform/system/Tasks.h"
#include "ui/pictures/PictureSources.h"
#include "ui/themes/ElementsByTime.h"

namespace tessel::ThemeBundle {
namespace {

/// {"musicsByTime": [{"hour": 18, "minute": 0, "clip": "Day"}]}, where a clip is a sound of the same bundle.
QVariant ReadMusicSelector(const QString& path, const AssetCatalogue::Assets& files) {
    const QJsonArray entries = Json::ReadFile(path).value_or(QJsonObject())["musicsByTime"].toArray();
    if (entries.isEmpty()) return {};
    MusicByTime selector;
    for (const QJsonValue entry : entries) {
        const auto sound = std::ranges::find(files, entry["clip"].toString(), &CatalogueAsset::name);
        // One unknown clip name makes the selector invalid, and Read then refuses the bundle.
        if (sound == files.end()) return {};
        selector.Add({{entry["hour"].toInt(), entry["minute"].toInt()}, AudioClip::Load(sound->path)});
    }
    return QVariant::fromValue(selector);
}

using Pictures = QHash<QString, QImage>;

/// The slow part, done on a worker. A file that is no picture gives an empty one.
Pictures DecodePictures(const AssetCatalogue::Assets& files) {
    Pictures pictures;
    for (const CatalogueAsset& file : files)
        pictures.insert(file.path, PictureSources::DecodeFile(file.path).images.value(0));
    return pictures;
}

QVariant ReadAsset(const QString& path, const AssetCatalogue::Assets& files, const Pictures& pictures) {
    // The kind is found by trial: a decoded picture wins, then the .json ending, and whatever
    // remains is tried as a sound.
    if (!pictures[path].isNull()) return pictures[path];
    if (path.endsWith(".json")) return ReadMusicSelector(path, files);
    const AudioClip clip = AudioClip::Load(path);
    return clip ? QVariant::fromValue(clip) : QVariant();
}

Assets Read(const AssetCatalogue::Assets& files, const Pictures& pictures) {
    if (files.empty()) return std::nullopt;
    QVariantHash assets;
    for (const CatalogueAsset& file : files) {
        const QVariant asset = ReadAsset(file.path, files, pictures);
        // The table is keyed by name, so a second file of the same name would replace the first.
        if (!asset.isValid() || assets.contains(file.name)) return std::nullopt;
        assets.insert(file.name, asset);
    }
    return assets;
}

}  // namespace

void Load(const QString& key, Lifeline owner, std::function<void(const Assets&)> done) {
    const AssetCatalogue::Assets files = AssetCatalogue::Locate(key);
    // Both steps run after this call may have returned, so each holds its own copy of the file
    // list. Sounds and selectors are loaded in the second step, not on the worker.
    Tasks::Run(
        std::move(owner), [files] { return DecodePictures(files); },
        [files, done = std::move(done)](const Pictures& pictures) { done(Read(files, pictures)); });
}

}  // namespace tessel::ThemeBundle
