#include "net/http/SmtpMail.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSslSocket>
#include <QUrl>

#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "platform/system/Tasks.h"

namespace tessel {
namespace {

constexpr int timeOutMs = 20'000;

/// A blocking talk with a mail server. Each step throws unless it gets the expected reply.
class SmtpSession {
public:
    SmtpSession(const QString& host, quint16 port) {
        socket.connectToHost(host, port);
        Expect("220");
        Say("EHLO localhost", "250");
        Say("STARTTLS", "220");
        socket.startClientEncryption();
        if (!socket.waitForEncrypted(timeOutMs)) throw Error(socket.errorString());
        Say("EHLO localhost", "250");
    }

    void Say(const QByteArray& line, const QByteArray& code) {
        socket.write(line + "\r\n");
        Expect(code);
    }

private:
    void Expect(const QByteArray& code) {
        QByteArray reply = ReadLine();
        // A dash after the code says that the reply goes on.
        while (reply.mid(3, 1) == "-") reply = ReadLine();
        if (!reply.startsWith(code)) throw Error("The mail server said: " + reply.trimmed());
    }

    QByteArray ReadLine() {
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(timeOutMs)) throw Error(socket.errorString());
        }
        return socket.readLine();
    }

    QSslSocket socket;
};

QByteArray Address(const QString& address) {
    const auto breaksOut = [](QChar letter) { return letter <= ' ' || letter == '<' || letter == '>'; };
    if (std::ranges::any_of(address, breaksOut)) throw Error("Not a mail address");
    return '<' + address.toUtf8() + '>';
}

/// Base64 has neither dots nor underscores, so no content can end the mail or its part.
QByteArray MimePart(const QByteArray& headers, const QByteArray& content) {
    constexpr int bytesPerLine = 57;
    QByteArray part = "--_part_\r\n" + headers + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype start = 0; start < content.size(); start += bytesPerLine)
        part += content.mid(start, bytesPerLine).toBase64() + "\r\n";
    return part;
}

QByteArray Attachment(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(path + ": " + file.errorString());
    const QFileInfo info(file);
    const auto dated = [](const char* name, const QDateTime& time) {
        return QString(";\r\n %1=\"%2\"").arg(name, time.toString(Qt::RFC2822Date)).toLatin1();
    };
    const QByteArray headers =
        "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename*=UTF-8''" +
        QUrl::toPercentEncoding(info.fileName()) + dated("creation-date", info.birthTime()) +
        dated("modification-date", info.lastModified()) + dated("read-date", info.lastRead());
    return MimePart(headers, file.readAll());
}

QByteArray Compose(const SmtpMail& mail) {
    QByteArray message = "From: " + Address(mail.mailUserName) + "\r\nTo: " + Address(mail.mailTo) + "\r\n";
    message += "Subject: =?UTF-8?B?" + mail.subject.toUtf8().toBase64() + "?=\r\n";
    message += "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"_part_\"\r\n\r\n";
    message += MimePart("Content-Type: text/plain; charset=UTF-8", mail.body.toUtf8());
    if (!mail.attachmentFilePath.isEmpty()) message += Attachment(mail.attachmentFilePath);
    return message + "--_part_--\r\n";
}

void Deliver(const SmtpMail& mail) {
    const QByteArray message = Compose(mail);
    SmtpSession session(mail.smtpServer, mail.smtpPort);
    session.Say("AUTH PLAIN " + ('\0' + mail.mailUserName.toUtf8() + '\0' + mail.mailPassword.toUtf8()).toBase64(),
                "235");
    session.Say("MAIL FROM:" + Address(mail.mailUserName), "250");
    session.Say("RCPT TO:" + Address(mail.mailTo), "25");
    session.Say("DATA", "354");
    session.Say(message + '.', "250");
    session.Say("QUIT", "221");
}

}  // namespace

void SmtpMail::Send(bool isAsync) const {
    Log::Info(isAsync ? "Logs are sending..." : "Mail sending...");
    const auto deliver = [mail = *this, isAsync] {
        if (Log::Guard([&] { Deliver(mail); })) Log::Info(isAsync ? "Logs are send !" : "Mail send !");
    };
    isAsync ? Tasks::Start(deliver) : deliver();
}

}  // namespace tessel
