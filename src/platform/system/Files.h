#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/// Whole-file reads and atomic writes, and the folder where the app keeps its data.
namespace tessel::Files {

/// Until one is set this is a temporary folder, so that no test touches the user's own data.
QString DataFolder();
void SetDataFolder(const QString& folder);
/// Where the system wants this user's app data.
QString StandardDataFolder();
/// The path of `name` inside the data folder.
QString DataPath(const QString& name);

bool Exists(const QString& path);
/// A missing file is no error.
void Delete(const QString& path);

/// What the app stores stays far below this. A larger file is damage, and reading it would cost memory out of all
/// proportion.
constexpr qint64 usualMaxBytes = 8 << 20;

/// Nothing when the file is missing. Throws when it is there but cannot be read, or holds more than `maxBytes`.
std::optional<QByteArray> Read(const QString& path, qint64 maxBytes = usualMaxBytes);

/// Replaces the file in one step, so a kill in mid-write leaves the old content. Only this user may read it.
/// Creates the folder when needed. Throws on failure.
void Write(const QString& path, const QByteArray& content);

}  // namespace tessel::Files
