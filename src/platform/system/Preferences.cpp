#include "platform/system/Preferences.h"

#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "platform/system/Tasks.h"

namespace tessel::Preferences {
namespace {

/// Whether the disk takes what the stores write: a store that it refuses counts until one of its writes works.
struct Keeping {
    int failingStores = 0;
    Event<> onNotKept;
};
PerRun<Keeping> keeping;

/// The keys and values of one file in the data folder.
class Store : public Tracked {
public:
    Store(const QString& name, qint64 maxBytes)
        : path(Files::DataPath(name)), values(Json::ReadFile(path, maxBytes).value_or(QJsonObject())) {
        // Made first, so that it outlives the store and its last save.
        *keeping;
    }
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
        if (!isDirty) return;
        try {
            Files::Write(path, Json::Write(values).toUtf8());
            isDirty = false;
            if (!std::exchange(isWritten, true)) --keeping->failingStores;
        } catch (const std::exception& error) {
            // Once for a folder that stays as it is, not for every change.
            if (!std::exchange(isWritten, false)) return;
            Log::Exception(error);
            if (keeping->failingStores++ == 0) keeping->onNotKept.Execute();
        }
    }

private:
    // A burst of changes costs one write.
    void SaveSoon() {
        isDirty = true;
        if (!std::exchange(isSaveQueued, true))
            Tasks::Post(Guarded(this, [this] {
                isSaveQueued = false;
                Save();
            }));
    }

    const QString path;
    QJsonObject values;
    bool isDirty = false;
    bool isSaveQueued = false;
    bool isWritten = true;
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

bool IsKept() {
    return keeping->failingStores == 0;
}

Event<>& OnNotKept() {
    return keeping->onNotKept;
}

void Keep(const QString& key) {
    const QJsonValue value = store->Get(key);
    if (identity->Get(key) == value) return;
    identity->Set(key, value);
    identity->Save();
}

}  // namespace tessel::Preferences
