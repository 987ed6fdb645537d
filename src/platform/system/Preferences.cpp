#include "platform/system/Preferences.h"

#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "platform/system/Tasks.h"

namespace tessel::Preferences {
namespace {

/// The keys and values of one file in the data folder.
class Store : public Tracked {
public:
    Store(const QString& name, qint64 maxBytes)
        : path(Files::DataPath(name)), values(Json::ReadFile(path, maxBytes).value_or(QJsonObject())) {}
    ~Store() { Save(); }

    const QJsonObject& Values() const { return values; }
    QJsonValue Get(const QString& key) const { return values.value(key); }

    /// An undefined value removes the key.
    void Set(const QString& key, const QJsonValue& value) {
        if (values.value(key) == value) return;
        values.insert(key, value);
        SaveSoon();
    }

    void Clear() {
        values = {};
        SaveSoon();
    }

    void Save() {
        if (!std::exchange(isDirty, false)) return;
        Log::Guard([this] { Files::Write(path, Json::Write(values).toUtf8()); });
    }

private:
    // A burst of changes costs one write.
    void SaveSoon() {
        if (!std::exchange(isDirty, true)) Tasks::Post(Guarded(this, [this] { Save(); }));
    }

    const QString path;
    QJsonObject values;
    bool isDirty = false;
};

// A few kilobytes in use; the limit leaves room for what the server may ask to keep.
constexpr qint64 maxPreferencesBytes = 2 << 20;
constexpr qint64 maxIdentityBytes = 64 << 10;

/// Small and rarely written, so that damage to the preferences cannot reach it.
struct IdentityStore : Store {
    IdentityStore() : Store("identity.json", maxIdentityBytes) {}
};
PerRun<IdentityStore> identity;

struct PreferencesStore : Store {
    // What identifies the player is recovered first, whatever became of the rest.
    PreferencesStore() : Store("preferences.json", maxPreferencesBytes) {
        const QJsonObject& kept = identity->Values();
        for (auto entry = kept.begin(); entry != kept.end(); ++entry) Set(entry.key(), *entry);
    }
};
PerRun<PreferencesStore> store;

// JSON cannot tell the float 1 from the int 1, so a float is stored inside an object.
constexpr char floatKey[] = "float";

}  // namespace

bool HasKey(const QString& key) {
    return !store->Get(key).isUndefined();
}

void DeleteKey(const QString& key) {
    store->Set(key, QJsonValue::Undefined);
}

void DeleteAll() {
    store->Clear();
}

int GetInt(const QString& key, int defaultValue) {
    return store->Get(key).toInt(defaultValue);
}

float GetFloat(const QString& key, float defaultValue) {
    return float(store->Get(key).toObject().value(floatKey).toDouble(defaultValue));
}

QString GetString(const QString& key, const QString& defaultValue) {
    return store->Get(key).toString(defaultValue);
}

void SetInt(const QString& key, int value) {
    store->Set(key, value);
}

void SetFloat(const QString& key, float value) {
    store->Set(key, QJsonObject{{floatKey, value}});
}

void SetString(const QString& key, const QString& value) {
    store->Set(key, value);
}

void Save() {
    store->Save();
}

void Keep(const QString& key) {
    const QJsonValue value = store->Get(key);
    if (identity->Get(key) == value) return;
    identity->Set(key, value);
    identity->Save();
}

}  // namespace tessel::Preferences
