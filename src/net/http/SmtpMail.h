#pragma once

#include <QString>

namespace tessel {

/// A mail sent straight to a mail server, for logs. The password only ever travels over verified TLS.
struct SmtpMail {
    /// Logs how it went. Without `isAsync` it blocks until then.
    void Send(bool isAsync) const;

    QString smtpServer;
    quint16 smtpPort = 587;
    /// Also the sender's address.
    QString mailUserName;
    QString mailPassword;
    QString mailTo;
    QString subject;
    QString body;
    QString attachmentFilePath;
};

}  // namespace tessel
