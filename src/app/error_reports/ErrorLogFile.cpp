#include "app/error_reports/ErrorLogFile.h"

#include <QFileInfo>

#include "platform/system/Files.h"

namespace tessel {
namespace {

constexpr qint64 maxFileByteLength = 0x20000;
constexpr char splitChar = '\n';

}  // namespace

ErrorLogFile::ErrorLogFile(QString logFilePath, int maxExceptionHandleCount)
    : logFilePath(std::move(logFilePath)), capacity(std::max(1, maxExceptionHandleCount - 1)) {}

bool ErrorLogFile::DeleteIfOversized() const {
    if (QFileInfo(logFilePath).size() <= maxFileByteLength) return false;
    Files::Delete(logFilePath);
    return true;
}

QStringList ErrorLogFile::GetExceptions() const {
    return QString::fromUtf8(Files::Read(logFilePath).value_or(QByteArray())).split(splitChar, Qt::SkipEmptyParts);
}

void ErrorLogFile::PushLog(const QString& record) const {
    QStringList records = GetExceptions();
    records.append(record);
    Write(records.last(std::min<qsizetype>(records.size(), capacity)));
}

void ErrorLogFile::Remove(const QStringList& delivered) const {
    QStringList records = GetExceptions();
    for (const QString& record : delivered) records.removeOne(record);
    Write(records);
}

void ErrorLogFile::Write(const QStringList& records) const {
    if (records.isEmpty()) return Files::Delete(logFilePath);
    Files::Write(logFilePath, records.join(splitChar).toUtf8() + splitChar);
}

}  // namespace tessel
