#pragma once

#include <QString>

#include "platform/system/Event.h"

/// The device's key-value storage. A key holds an int, a float or a text; read as another type it gives the default.
/// Changes reach the disk on the next frame, and when the run ends. A damaged or oversized file gives the defaults.
namespace tessel::Preferences {

bool HasKey(const QString& key);
void DeleteKey(const QString& key);
void DeleteAll();

int GetInt(const QString& key, int defaultValue = 0);
float GetFloat(const QString& key, float defaultValue = 0);
QString GetString(const QString& key, const QString& defaultValue = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

/// Writes pending changes now.
void Save();

/// Whether what was set reaches the disk: false from a write that failed until one works. Changes that could not be
/// written stay pending, and go with the next change, the next Save and the end of the run.
bool IsKept();
/// Raised when a write fails after the last one worked.
Event<>& OnNotKept();

/// Copies the key's value, at once, into a small file of its own that damage to the rest cannot reach, and from where
/// it is recovered at the next start. For what identifies the player on this device, such as the device id.
void Keep(const QString& key);

}  // namespace tessel::Preferences
