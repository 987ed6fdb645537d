#include "app/components/BaseOfCacheable.h"

#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace tessel {

QVariant BaseOfCacheable::Converted(const QString& key, QMetaType type) const {
    if (!props.contains(key)) return {};
    QVariant value = props[key];
    if (value.convert(type)) return value;
    Log::Error(QString("The cached value \"%1\" is no %2").arg(key, type.name()));
    return {};
}

void BaseOfCacheable::SetValues(const QVariantMap& values) {
    QStringList changed;
    for (const auto& [key, value] : values.asKeyValueRange()) {
        const QVariant held = props.value(key);
        if (!held.isNull() && held == value) continue;
        props[key] = value;
        changed.append(key);
    }
    if (changed.isEmpty()) return;
    OnValueChange(changed);
    OnPropertyChanged(changed);
    SaveToCache();
}

void BaseOfCacheable::ClearCache() {
    Preferences::DeleteKey(CacheKey());
    props.clear();
}

void BaseOfCacheable::LoadFromCache() {
    const QString stored = Preferences::GetString(CacheKey());
    if (!stored.isEmpty()) props = QJsonDocument::fromJson(stored.toUtf8()).object().toVariantMap();
}

void BaseOfCacheable::SaveToCache() {
    Preferences::SetString(CacheKey(), QJsonDocument::fromVariant(props).toJson(QJsonDocument::Compact));
}

}  // namespace tessel
