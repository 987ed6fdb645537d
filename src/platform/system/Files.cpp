#include "platform/system/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/system/Error.h"
#include "platform/system/PerRun.h"

namespace tessel::Files {
namespace {

struct Folders {
    QString chosen;
    std::optional<QTemporaryDir> temporary;
};

PerRun<Folders> folders;

}  // namespace

QString DataFolder() {
    if (!folders->chosen.isEmpty()) return folders->chosen;
    if (!folders->temporary) folders->temporary.emplace();
    return folders->temporary->path();
}

void SetDataFolder(const QString& folder) {
    folders->chosen = folder;
}

QString StandardDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DataPath(const QString& name) {
    return DataFolder() + '/' + name;
}

bool Exists(const QString& path) {
    return QFileInfo(path).isFile();
}

void Delete(const QString& path) {
    QFile::remove(path);
}

std::optional<QByteArray> Read(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) throw Error("Cannot read " + path + ": " + file.errorString());
    const auto tooLarge = [&](qint64 size) {
        return Error(QString("Refusing %1: %2 bytes, at most %3 expected").arg(path).arg(size).arg(maxBytes));
    };
    if (file.size() > maxBytes) throw tooLarge(file.size());
    // A file that grows while it is read is cut off at the limit instead.
    QByteArray content = file.read(maxBytes + 1);
    if (content.size() > maxBytes) throw tooLarge(content.size());
    return content;
}

void Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, so that a disk that takes only part of it fails the write itself: a buffer flushed on commit would
    // let a cut-off file replace the whole one and call it saved.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (file.write(content) == content.size() && file.commit()) return;
    }
    throw Error("Cannot write " + path + ": " + file.errorString());
}

}  // namespace tessel::Files
