#pragma once

#include <QJsonValue>
#include <QString>

/// Facts about the device, and its small abilities.
namespace tessel::Device {

/// Made up on the first start and kept in the data folder, so each data folder is a device of its own.
QString UniqueIdentifier();
QString Model();
QString Name();
QString OperatingSystem();

/// The English name of the phone's language, such as "Turkish".
QString SystemLanguage();
/// Overrides what the system reports, for the rest of this run.
void SetSystemLanguage(const QString& language);

/// One fact of the device description by name, such as "processorCount". What Qt cannot tell has a neutral value.
QJsonValue Fact(const QString& name);

/// 0 when the screen does not tell its size.
double ScreenDiagonalInches();

QString ClipboardText();
void SetClipboardText(const QString& text);

/// One short buzz. A desktop has no motor, so it is only counted.
void Vibrate();
int VibrationCount();

}  // namespace tessel::Device
