#include <sys/resource.h>

#include <csignal>

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/services/AppStore.h"
#include "platform/system/AssetCatalogue.h"
#include "platform/system/CredentialStore.h"
#include "platform/system/Device.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/PerRun.h"
#include "platform/system/Preferences.h"
#include "support/LogLines.h"
#include "support/PlainFrames.h"

namespace tessel {
namespace {

class Storage : public testing::Test {
protected:
    Storage() { Restart(); }
    ~Storage() override { EndRun(); }

    void Restart() {
        EndRun();
        Files::SetDataFolder(folder.path());
    }

    QTemporaryDir folder;
    LogLines log;
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
    const QString device = Device::UniqueIdentifier();
    Preferences::SetInt("count", 7);
    Preferences::SetFloat("share", 1);
    Preferences::SetString("name", "Işıl");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    PassPlainFrames();
    EXPECT_TRUE(Files::Read(Files::DataPath("preferences.json"))->contains("count")) << "saved without a clean exit";

    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    EXPECT_EQ(Preferences::GetFloat("share"), 1);
    EXPECT_EQ(Preferences::GetInt("share", -1), -1);
    EXPECT_EQ(Preferences::GetString("name"), "Işıl");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Device::UniqueIdentifier(), device);
}

// Reading a huge file would cost many times its size in memory, at each start and each save.
const QByteArray oversized = "{\"count\": 7, \"pad\": \"" + QByteArray(3 << 20, 'x') + "\"}";

TEST_F(Storage, DamagedOrOversizedPreferencesGiveDefaultsAndOneError) {
    for (const QByteArray& damage : {QByteArray("{\"count\": 7, \"na"), oversized}) {
        Restart();
        Files::Write(Files::DataPath("preferences.json"), damage);
        EXPECT_EQ(Preferences::GetInt("count", 3), 3);
        EXPECT_EQ(log.Take().size(), 1);
        Preferences::SetInt("count", 4);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), 4);
        EXPECT_LT(QFileInfo(Files::DataPath("preferences.json")).size(), 1000);
    }
}

// A folder that refuses the settings is told of once, and tried again at each change until it takes them.
TEST_F(Storage, PreferencesThatCannotBeWrittenAreKeptPendingAndToldOnce) {
    const QString path = Files::DataPath("preferences.json");
    ASSERT_TRUE(QDir().mkpath(path));
    Restart();
    int told = 0;
    Preferences::OnNotKept().AddListener(&log, [&told] { ++told; });
    Preferences::SetInt("count", 1);
    PassPlainFrames();
    EXPECT_FALSE(Preferences::IsKept());
    // What identifies the player still reaches its own file, and says nothing of the settings.
    Preferences::SetString("lastLoginType", "guest");
    Preferences::Keep("lastLoginType");
    Preferences::SetInt("count", 2);
    PassPlainFrames();
    EXPECT_FALSE(Preferences::IsKept());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(log.Take().filter("Cannot write").size(), 1);

    ASSERT_TRUE(QDir(path).removeRecursively());
    Preferences::SetInt("other", 3);
    PassPlainFrames();
    EXPECT_TRUE(Preferences::IsKept());
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_EQ(Preferences::GetInt("other"), 3);
}

// A disk that runs out of room mid-write leaves each file as it was: a write that did not reach the disk whole fails,
// and the player is told that the settings are not kept, instead of finding them gone at the next start.
TEST_F(Storage, AFullDiskLeavesWhatWasWrittenBeforeWhole) {
    Preferences::SetString("name", "Işıl");
    PassPlainFrames();
    const QString path = Files::DataPath("preferences.json");
    const QByteArray before = Files::Read(path).value();
    int told = 0;
    Preferences::OnNotKept().AddListener(&log, [&told] { ++told; });
    {
        // Files may grow no further than a few bytes past what is there; the signal for it is ignored.
        const sighandler_t wasHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit was{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
        rlimit full = was;
        full.rlim_cur = rlim_t(before.size() + 16);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        EXPECT_THROW(Files::Write(path, QByteArray(4096, 'x')), Error);
        Preferences::SetString("pad", QString(4096, 'y'));
        PassPlainFrames();
        setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, wasHandler);
    }
    EXPECT_EQ(Files::Read(path), before);
    EXPECT_FALSE(Preferences::IsKept());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.json"})
        << "nothing half-written is left beside it";
    log.Take();

    Preferences::SetInt("count", 2);
    PassPlainFrames();
    EXPECT_TRUE(Preferences::IsKept());
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Işıl");
    EXPECT_EQ(Preferences::GetString("pad").size(), 4096);
}

// A guest's account hangs on the device id: no damage to the other preferences may change it. A folder of an older
// version, which has it among the preferences alone, keeps it as well.
TEST_F(Storage, TheDeviceIdOutlivesDamagedPreferences) {
    Files::Write(Files::DataPath("preferences.json"), R"({"device_unique_identifier": "old-device", "count": 7})");
    EXPECT_EQ(Device::UniqueIdentifier(), "old-device");
    Preferences::SetString("lastLoginType", "guest");
    Preferences::Keep("lastLoginType");
    for (const QByteArray& damage : {QByteArray("garbage"), oversized, QByteArray("{}")}) {
        Restart();
        Files::Write(Files::DataPath("preferences.json"), damage);
        EXPECT_EQ(Device::UniqueIdentifier(), "old-device");
        EXPECT_EQ(Preferences::GetString("lastLoginType"), "guest");
        EXPECT_FALSE(Preferences::HasKey("count"));
        log.Take();
    }
    Restart();
    EXPECT_TRUE(Files::Read(Files::DataPath("preferences.json"))->contains("old-device")) << "for an older version";
}

TEST_F(Storage, CredentialsAreEncryptedAndTamperingIsNoticed) {
    // As an older version left it: the folder open to all, a token among the preferences.
    QDir().mkpath(Files::DataPath("credentials"));
    Preferences::SetString("push", "secret-push-token");
    CredentialStore::Set("login", "very-secret-token");
    CredentialStore::MoveFromPreferences("push");
    Restart();
    // An older version also kept its credentials in that open folder; reading one is enough to close it.
    const QFile::Permissions openToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(Files::DataPath("credentials"), openToAll));
    EXPECT_EQ(CredentialStore::Get("login"), "very-secret-token");
    EXPECT_EQ(CredentialStore::Get("push"), "secret-push-token");
    EXPECT_FALSE(Preferences::HasKey("push"));
    EXPECT_EQ(CredentialStore::Get("other"), std::nullopt);
    const QFile::Permissions folderAccess = QFile::permissions(Files::DataPath("credentials"));
    EXPECT_TRUE(folderAccess.testFlag(QFile::ExeOwner));
    EXPECT_FALSE(folderAccess & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        QByteArray content = *Files::Read(path);
        EXPECT_FALSE(content.contains("secret"));
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
        content.back() ^= 1;
        if (!path.endsWith("seed")) Files::Write(path, content);
    }
    EXPECT_EQ(CredentialStore::Get("login"), std::nullopt);
    // The failure, and where the tampered file now lies.
    const QStringList lines = log.Take();
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.filter("is set aside as").size(), 1);
}

TEST_F(Storage, ADamagedKeyIsKeptAsideAndSparesTheOtherVaults) {
    const CredentialStore::Vault account("account");
    EXPECT_TRUE(CredentialStore::Set("login", "token"));
    EXPECT_TRUE(account.Set("receipt", "paid"));
    const QString seed = Files::DataPath("credentials/seed");
    for (const QByteArray damage : {"short", "shorter"}) {
        Files::Write(seed, damage);
        EXPECT_EQ(CredentialStore::Get("login"), std::nullopt);
        EXPECT_TRUE(CredentialStore::Set("login", "token"));
    }
    EXPECT_EQ(Files::Read(seed + ".damaged"), "short");
    EXPECT_EQ(Files::Read(seed + ".damaged-2"), "shorter");
    EXPECT_EQ(CredentialStore::Get("login"), "token");
    EXPECT_EQ(account.Get("receipt"), "paid");
    EXPECT_EQ(log.Take().filter("is kept as").size(), 2);
}

// A secret that fails its check, by damage of its own or of its key, is set aside before anything can write over it.
TEST_F(Storage, ADamagedSecretIsSetAsideNotOverwritten) {
    const CredentialStore::Vault ledger("ledger");
    const QString folder = Files::DataPath("ledger");
    const auto fileOf = [&folder](const char* key) { return folder + '/' + QByteArray(key).toHex(); };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"a changed byte",
         [&] {
             QByteArray stored = Files::Read(fileOf("paid")).value();
             stored[stored.size() - 1] = char(stored.back() ^ 1);
             Files::Write(fileOf("paid"), stored);
         }},
        {"cut short", [&] { Files::Write(fileOf("paid"), Files::Read(fileOf("paid")).value().left(20)); }},
        {"a damaged key", [&] { Files::Write(folder + "/seed", "short"); }},
        {"too large to be read", [&] { Files::Write(fileOf("paid"), QByteArray(Files::usualMaxBytes + 1, 'x')); }},
    };
    for (const auto& [name, damage] : damages) {
        ASSERT_TRUE(ledger.Set("paid", "receipt")) << name;
        damage();
        const QByteArray damaged = Files::Read(fileOf("paid"), 2 * Files::usualMaxBytes).value();
        EXPECT_EQ(ledger.Get("paid"), std::nullopt) << name;
        EXPECT_TRUE(ledger.Set("paid", "next receipt")) << name;
        EXPECT_EQ(ledger.Get("paid"), "next receipt") << name;
        QStringList aside = QDir(folder).entryList({QString(QByteArray("paid").toHex()) + ".damaged*"});
        ASSERT_FALSE(aside.isEmpty()) << name;
        EXPECT_EQ(Files::Read(folder + '/' + aside.last(), 2 * Files::usualMaxBytes), damaged) << name;
        EXPECT_EQ(log.Take().filter("is set aside as").size(), 1) << name;
        for (const QString& file : aside) QFile::remove(folder + '/' + file);
    }
}

// The store's ledger is all that is left of a purchase paid and not settled: what it cannot make out is kept.
TEST_F(Storage, AStoreLedgerThatCannotBeMadeOutIsSetAsideNotOverwritten) {
    const CredentialStore::Vault account("sandbox-store");
    const QString folder = Files::DataPath("sandbox-store");
    for (const char* content : {"{\"chips_1\": \"recei", "{\"chips_1\": 7}", "[\"chips_1\"]"}) {
        Restart();
        ASSERT_TRUE(account.Set("unacknowledged", content));
        const QString path = folder + '/' + QByteArray("unacknowledged").toHex();
        const QByteArray stored = Files::Read(path).value();
        EXPECT_FALSE(LocalAppStore::IsPending("chips_1")) << content;
        const QStringList aside = QDir(folder).entryList({QByteArray("unacknowledged").toHex() + ".damaged*"});
        ASSERT_EQ(aside.size(), 1) << content;
        EXPECT_EQ(Files::Read(folder + '/' + aside[0]), stored) << content;
        EXPECT_EQ(log.Take().filter("The store's ledger cannot be read: it is set aside as").size(), 1) << content;
        QFile::remove(folder + '/' + aside[0]);
    }
}

TEST_F(Storage, ACatalogueKeySelectsDataAndNeverFormsAPath) {
    for (const char* file : {"all/pack/CardBack.svg", "all/pack/Evil.qml", "all/smile.png", "outside/secret.png"}) {
        Files::Write(Files::DataPath(file), "x");
    }
    AssetCatalogue::AddFolder(Files::DataPath("all"));
    ASSERT_EQ(AssetCatalogue::Locate("pack.bundle").size(), 1u);
    EXPECT_TRUE(AssetCatalogue::Find("pack", "CardBack"));
    EXPECT_TRUE(AssetCatalogue::Find("smile"));
    for (const char* key : {"../outside", "..", ".", ""}) EXPECT_TRUE(AssetCatalogue::Locate(key).empty()) << key;
}

TEST(Json, ReadsAnyValueAndWritesInOrder) {
    EXPECT_EQ(Json::Parse("9007199254740993").toInteger(), 9007199254740993);
    EXPECT_TRUE(Json::Parse("null").isNull());
    for (const char* bad : {"", "1,2", "1],[2", "{"}) EXPECT_THROW(Json::Parse(bad), Error) << bad;

    OrderedJson json{{"z", 1}, {"a", "ğ\t"}, {"list", QJsonArray{1}}};
    json.Set("z", true);
    EXPECT_EQ(Json::ToAscii(json.ToText()), R"({"z":true,"a":"\u011f\t","list":[1]})");
}

}  // namespace
}  // namespace tessel
