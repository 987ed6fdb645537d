#pragma once

#include <QJsonObject>

namespace tessel::SFSActions {

/// Runs an action that only opens a screen. False when `evt` is none of those.
bool OpenScreen(const QString& evt, const QJsonObject& root);

void OpenMessagesOf(int buddyDbId);
void OpenAccountLinking();

}  // namespace tessel::SFSActions
