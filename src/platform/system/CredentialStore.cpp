#include "platform/system/CredentialStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace tessel::CredentialStore {
namespace {

// A stored secret is nonce, tag and cipher text of AES-256-GCM.
constexpr int seedSize = 32;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

uchar* Bytes(QByteArray& array) {
    return reinterpret_cast<uchar*>(array.data());
}

void Check(int result) {
    if (result != 1) throw Error("A stored credential is damaged, or cannot be protected");
}

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, 0);
    Check(RAND_bytes(Bytes(bytes), count));
    return bytes;
}

QString PathOf(const QString& folder, const QString& key) {
    return folder + '/' + QString(key.toUtf8().toHex());
}

/// Also mends a folder that an older version made open to others.
void Protect(const QString& folder) {
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Error("Cannot protect " + folder);
}

void WriteProtected(const QString& folder, const QString& path, const QByteArray& content) {
    QDir().mkpath(folder);
    Protect(folder);
    Files::Write(path, content);
}

/// A folder left open by an older version is closed at the first start, before anything is written. A folder that
/// cannot be closed is still read, so that the player stays signed in.
std::optional<QByteArray> ReadProtected(const QString& folder, const QString& path) {
    if (QFileInfo::exists(folder) &&
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        Log::Warning("Cannot protect " + folder);
    return Files::Read(path);
}

/// Moves a damaged file aside, never overwriting it: whatever it still holds may be all there is of what it kept.
QString KeepAside(const QString& path) {
    QString aside = path + ".damaged";
    for (int copy = 2; QFileInfo::exists(aside); ++copy) aside = path + ".damaged-" + QString::number(copy);
    if (!QFile::rename(path, aside)) throw Error("Cannot keep the damaged file " + path + " aside");
    return aside;
}

/// Each entry has a key of its own, so that one cannot be passed off as another.
QByteArray CipherKey(const QString& folder, const QString& key) {
    const QString path = folder + "/seed";
    std::optional<QByteArray> seed = ReadProtected(folder, path);
    if (seed && seed->size() != seedSize) {
        // Whatever the key still holds may be all that can open what it locked.
        const QString aside = KeepAside(path);
        Log::Warning("The key of " + folder + " is damaged: it is kept as " + aside +
                     ", and a new one locks what is stored from now on");
        seed.reset();
    }
    if (!seed) {
        seed = RandomBytes(seedSize);
        WriteProtected(folder, path, *seed);
    }
    return QMessageAuthenticationCode::hash(QSysInfo::machineUniqueId() + key.toUtf8(), *seed,
                                            QCryptographicHash::Sha256);
}

/// Encrypts `text` and fills `tag`, or decrypts it and checks `tag`.
QByteArray Crypt(bool encrypt, QByteArray key, QByteArray nonce, QByteArray& tag, QByteArray text) {
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    Check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypt));
    uchar* inPlace = Bytes(text);
    Check(EVP_CipherUpdate(cipher.get(), inPlace, &length, inPlace, int(text.size())));
    if (!encrypt) Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
    Check(EVP_CipherFinal_ex(cipher.get(), inPlace + length, &length));
    if (encrypt) Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
    return text;
}

}  // namespace

QString Vault::Folder() const {
    return Files::DataPath(folderName);
}

std::optional<QString> Vault::Get(const QString& key) const {
    std::optional<QString> secret;
    const QString folder = Folder();
    const QString path = PathOf(folder, key);
    // What cannot be read or fails its check is kept from the next Set, which would write over it: a purchase that
    // it holds may be recovered from it.
    Log::Guard([&] {
        std::optional<QByteArray> stored;
        try {
            stored = ReadProtected(folder, path);
        } catch (const Error&) {
            SetAside(key, "A stored secret of " + folder + " cannot be read");
            throw;
        }
        if (!stored) return;
        const QByteArray cipherKey = CipherKey(folder, key);
        try {
            Check(stored->size() >= nonceSize + tagSize);
            QByteArray tag = stored->mid(nonceSize, tagSize);
            secret = QString::fromUtf8(
                Crypt(false, cipherKey, stored->left(nonceSize), tag, stored->mid(nonceSize + tagSize)));
        } catch (const Error&) {
            SetAside(key, "A stored secret of " + folder + " is damaged, or its key is");
            throw;
        }
    });
    return secret;
}

void Vault::SetAside(const QString& key, const QString& why) const {
    const QString path = PathOf(Folder(), key);
    if (!QFileInfo::exists(path)) return;
    Log::Guard([&] { Log::Warning(why + ": it is set aside as " + KeepAside(path)); });
}

bool Vault::Set(const QString& key, const QString& secret) const {
    const QString folder = Folder();
    return Log::Guard([&] {
        const QByteArray nonce = RandomBytes(nonceSize);
        QByteArray tag(tagSize, 0);
        const QByteArray encrypted = Crypt(true, CipherKey(folder, key), nonce, tag, secret.toUtf8());
        WriteProtected(folder, PathOf(folder, key), nonce + tag + encrypted);
    });
}

void Vault::Delete(const QString& key) const {
    Files::Delete(PathOf(Folder(), key));
}

namespace {

const Vault& Credentials() {
    static const Vault credentials("credentials");
    return credentials;
}

}  // namespace

std::optional<QString> Get(const QString& key) {
    return Credentials().Get(key);
}

bool Set(const QString& key, const QString& secret) {
    return Credentials().Set(key, secret);
}

void Delete(const QString& key) {
    Credentials().Delete(key);
}

void MoveFromPreferences(const QString& key) {
    if (!Preferences::HasKey(key)) return;
    const QString secret = Preferences::GetString(key);
    Set(key, secret);
    // Where the store cannot take it, it is better kept in the clear than lost.
    if (Get(key) != secret) return;
    Preferences::DeleteKey(key);
    Preferences::Save();
}

}  // namespace tessel::CredentialStore
