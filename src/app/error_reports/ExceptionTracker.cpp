#include "app/error_reports/ExceptionTracker.h"

#include "app/config/GameConfigs.h"
#include "app/error_reports/ErrorLogFile.h"
#include "app/logging/LoggerConfigs.h"
#include "app/vocabulary/PlatformUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"

namespace tessel {
namespace {

constexpr char logFileName[] = "expTra.dat";
/// Nineteen records of the longest fit the file's limit many times over, so one long line cannot crowd out the rest.
constexpr qsizetype longestField = 1000;
/// The endpoint only says that it took the batch.
constexpr qint64 answerBytes = 64 * 1024;

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return LogType::Log;
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Error: return LogType::Error;
        default: return LogType::Exception;
    }
}

OrderedJson DescribeDevice() {
    static constexpr const char* facts[] = {
        "deviceModel",
        "deviceName",
        "deviceType",
        "deviceUniqueIdentifier",
        "graphicsDeviceID",
        "graphicsDeviceName",
        "graphicsDeviceVendor",
        "graphicsDeviceVendorID",
        "graphicsDeviceVersion",
        "graphicsMemorySize",
        "graphicsPixelFillrate",
        "graphicsShaderLevel",
        "maxTextureSize",
        "npotSupport",
        "operatingSystem",
        "processorCount",
        "processorType",
        "supportedRenderTargetCount",
        "supports3DTextures",
        "supportsAccelerometer",
        "supportsComputeShaders",
        "supportsGyroscope",
        "supportsImageEffects",
        "supportsInstancing",
        "supportsLocationService",
        "supportsRenderToCubemap",
        "supportsShadows",
        "supportsSparseTextures",
        "supportsVertexPrograms",
        "supportsVibration",
        "systemMemorySize",
        "systemLanguage",
    };
    OrderedJson device;
    for (const char* fact : facts) device.Set(fact, Device::Fact(fact));
    device.Set("platform", PlatformUtils::CurrentPlatformName());
    return device;
}

/// The text without its line feeds, and cut short with a note of its length when it runs long.
QString FieldOf(const QString& text) {
    if (text.size() <= longestField) return QString(text).remove('\n');
    return text.left(longestField).remove('\n') + QString("... (%1 characters)").arg(text.size());
}

/// The records that are whole, as a JSON list; null when there are none.
QString JoinRecords(const QStringList& records) {
    QStringList whole;
    for (const QString& record : records) {
        if (Log::Guard([&] { Json::ParseObject(record); })) whole.append(record);
    }
    return whole.isEmpty() ? "null" : '[' + whole.join(',') + ']';
}

}  // namespace

void ExceptionTracker::OnInit() {
    gameStartTime = Clock::UtcMs();
    exceptionTrackerUrl = GameConfigs::Instance().Text("exceptionTrackerUrl");
}

void ExceptionTracker::OnActivated() {
    Log::OnLine().AddListener(this, &ExceptionTracker::OnLogLine);
}

void ExceptionTracker::OnDeactivated() {
    Log::OnLine().RemoveListener(this, &ExceptionTracker::OnLogLine);
}

void ExceptionTracker::AddUserParam(const QString& key, const QString& value) {
    moreUserParams.Set(key, value);
}

void ExceptionTracker::AddLogParam(const QString& key, const QString& value) {
    moreLogParams.append({key, value});
}

// The log does not announce what its listeners write, so a failure in here cannot feed on itself.
void ExceptionTracker::OnLogLine(const LogLine& line) {
    if (line.level == LogLevel::Info && !isHandleLog) return;
    if (line.level == LogLevel::Warning && !isHandleWarning) return;
    OpenFile().PushLog(ToRecord(line));
    SendDataToRemote();
}

ErrorLogFile ExceptionTracker::OpenFile() const {
    const ErrorLogFile file(Files::DataPath(logFileName), maxExceptionHandleCount);
    if (file.DeleteIfOversized()) {
        const LogLine complaint{LogLevel::Error, "Log File is out of Memory"};
        Log::Error(complaint.text);
        if (file.GetExceptions().isEmpty()) file.PushLog(ToRecord(complaint));
    }
    return file;
}

QString ExceptionTracker::ToRecord(const LogLine& line) const {
    const qint64 now = Clock::UtcMs();
    OrderedJson record{{"logType", EnumName(TypeOf(line.level))},
                       {"log", FieldOf(line.text)},
                       {"stackTrace", FieldOf(line.stackTrace)},
                       {"gameTime", QString::number(now - gameStartTime)},
                       {"utcTime", QString::number(now)}};
    for (const auto& [key, value] : moreLogParams) record.Set(key, value);
    return record.ToText();
}

void ExceptionTracker::SendDataToRemote() {
    const bool isTooSoon = Clock::GameSeconds() - lastSendDataTime < sendDataIntervalSecond;
    if (!isSendDataToRemoteReady || isTooSoon || exceptionTrackerUrl.isEmpty()) return;

    // Closed first, since reading the file may log, and so come back here.
    isSendDataToRemoteReady = false;
    QStringList batch;
    Log::Guard([&] { batch = OpenFile().GetExceptions(); });
    if (batch.isEmpty()) {
        isSendDataToRemoteReady = true;
        return;
    }
    const HttpRequest request{.url = QUrl(exceptionTrackerUrl),
                              .method = "POST",
                              .headers = {{"Content-Type", "application/json"}},
                              .body = BuildReport(batch),
                              .maxBodyBytes = answerBytes};
    HttpTransfer::Send(request,
                       Guarded(this, [this, batch](const HttpResponse& response) { OnAnswer(response, batch); }));
}

QByteArray ExceptionTracker::BuildReport(const QStringList& batch) const {
    OrderedJson report;
    report.SetJson("data", JoinRecords(batch));
    report.SetJson("device", DescribeDevice().ToText());
    report.SetJson("user", moreUserParams.IsEmpty() ? "null" : moreUserParams.ToText());
    return Json::ToAscii(report.ToText());
}

void ExceptionTracker::OnAnswer(const HttpResponse& response, const QStringList& batch) {
    if (response.IsSuccess()) {
        lastSendDataTime = Clock::GameSeconds();
        Log::Guard([&] { OpenFile().Remove(batch); });
    } else {
        Log::Info("Log File Send Failed : " + response.error);
    }
    isSendDataToRemoteReady = true;
}

}  // namespace tessel
