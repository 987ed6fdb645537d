#pragma once

#include <QString>
#include <optional>

/// Storage for tokens: encrypted at rest, in a folder and files that only this user can open.
///
/// The key is a random file in the data folder, bound to this machine. That keeps a copied or backed-up folder from
/// giving tokens away, but not from a program running as the same user; a phone's key store would take its place.
namespace tessel::CredentialStore {

/// Secrets in a folder of their own, under a key of their own, so that damage to one folder spares the others.
class Vault {
public:
    /// A folder in the data folder.
    explicit Vault(QString folderName) : folderName(std::move(folderName)) {}

    /// Nothing when there is none. One that cannot be read or fails its integrity check is set aside, logged and
    /// counts as absent.
    std::optional<QString> Get(const QString& key) const;
    /// Whether it reached the disk; a failure is logged.
    bool Set(const QString& key, const QString& secret) const;
    void Delete(const QString& key) const;
    /// Moves a secret whose content its owner cannot use out of the way of the next Set, and logs why and where.
    void SetAside(const QString& key, const QString& why) const;

private:
    QString Folder() const;

    QString folderName;
};

/// The app's own credentials.
std::optional<QString> Get(const QString& key);
bool Set(const QString& key, const QString& secret);
void Delete(const QString& key);

/// Moves a secret that an older version kept in the clear among the preferences, under the same key, into the store.
void MoveFromPreferences(const QString& key);

}  // namespace tessel::CredentialStore
