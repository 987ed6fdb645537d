#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace tessel {

class ErrorLogFile;
struct HttpResponse;

/// Keeps the log's errors in a file and posts them in batches to the configured "exceptionTrackerUrl".
/// A record leaves the file only once the endpoint has taken it.
class ExceptionTracker : public SceneNode, public SingletonComponent<ExceptionTracker> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isHandleLog, false);
    SCENE_VALUE(bool, isHandleWarning, false);
    SCENE_VALUE(float, sendDataIntervalSecond, 5);
    SCENE_VALUE(int, maxExceptionHandleCount, 20);

public:
    /// Adds a pair to the report's "user" object.
    void AddUserParam(const QString& key, const QString& value);
    /// Adds a pair to every later record.
    void AddLogParam(const QString& key, const QString& value);
    /// Does nothing while a send is in flight, or too soon after a successful one.
    void SendDataToRemote();

protected:
    void OnInit() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnLogLine(const LogLine& line);
    void OnAnswer(const HttpResponse& response, const QStringList& batch);
    ErrorLogFile OpenFile() const;
    QString ToRecord(const LogLine& line) const;
    QByteArray BuildReport(const QStringList& batch) const;

    QString exceptionTrackerUrl;
    OrderedJson moreUserParams;
    QList<std::pair<QString, QString>> moreLogParams;
    qint64 gameStartTime = 0;
    double lastSendDataTime = -1;
    bool isSendDataToRemoteReady = true;
};

}  // namespace tessel
