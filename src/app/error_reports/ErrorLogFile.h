#pragma once

#include <QStringList>

namespace tessel {

/// The error records that wait to be sent, one JSON line each. They outlive a crash.
class ErrorLogFile {
public:
    /// The file holds fewer than `maxExceptionHandleCount` records.
    ErrorLogFile(QString logFilePath, int maxExceptionHandleCount);

    /// Deletes a file that has grown too large to be ours, and tells whether it did.
    bool DeleteIfOversized() const;
    QStringList GetExceptions() const;
    /// Appends the record; when the file is full, the oldest makes room.
    void PushLog(const QString& record) const;
    /// Takes out what has been delivered, and keeps what came in meanwhile.
    void Remove(const QStringList& delivered) const;

private:
    void Write(const QStringList& records) const;

    QString logFilePath;
    int capacity;
};

}  // namespace tessel
