#pragma once

#include <QVariantHash>

#include "net/ServerResponse.h"

namespace tessel {

/// A seasonal look. Themes of one bundle are equal.
class ClientThemeViewModel : public ServerResponse {
public:
    ClientThemeViewModel() = default;
    ClientThemeViewModel(QString bundleName, qint64 endDateMs)
        : bundleName(std::move(bundleName)), endDateMs(endDateMs) {}

    /// The app's own look.
    static std::shared_ptr<ClientThemeViewModel> Default() { return std::make_shared<ClientThemeViewModel>(); }

    const QString& AppBundle() const { return bundleName; }
    qint64 EndDateMs() const { return endDateMs; }
    /// It names no bundle, or its season is over.
    bool IsDefault() const;
    bool IsLoaded() const { return bundle.has_value(); }
    bool IsReady() const { return IsDefault() || IsLoaded(); }

    /// Keeps the loaded assets by name.
    void SetBundle(QVariantHash assets) { bundle = std::move(assets); }
    template <class T>
    std::optional<T> GetAssetFromBundle(const QString& assetName) const {
        const QVariant asset = bundle ? bundle->value(assetName) : QVariant();
        return asset.metaType() == QMetaType::fromType<T>() ? std::optional(asset.value<T>()) : std::nullopt;
    }

    bool operator==(const ClientThemeViewModel& other) const { return bundleName == other.bundleName; }

private:
    void Parse(const SFSObject& data) override;

    QString bundleName;
    qint64 endDateMs = 0;
    std::optional<QVariantHash> bundle;
};

}  // namespace tessel
