#pragma once

#include <QVariantMap>

#include "platform/system/Event.h"

namespace tessel {

/// A bag of named values that saves itself on the device whenever one changes.
class BaseOfCacheable {
public:
    virtual ~BaseOfCacheable() = default;

    template <class T>
    T GetValue(const QString& key, T defaultVal) const {
        const QVariant value = Converted(key, QMetaType::fromType<T>());
        return value.isValid() ? value.value<T>() : defaultVal;
    }
    void SetValue(const QString& key, const QVariant& value) { SetValues({{key, value}}); }
    void SetValues(const QVariantMap& values);

    virtual void ClearCache();
    virtual void LoadFromCache();
    virtual void SaveToCache();

    /// The names of the values that changed.
    Event<QStringList> OnAnyValueChange;

protected:
    virtual QString CacheKey() const = 0;
    virtual void OnValueChange(const QStringList& changeVariables) {}
    void OnPropertyChanged(const QStringList& names) { OnAnyValueChange.Execute(names); }

private:
    QVariant Converted(const QString& key, QMetaType type) const;

    QVariantMap props;
};

}  // namespace tessel
