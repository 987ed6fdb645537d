#pragma once

#include <QJsonObject>

#include "app/vocabulary/AppIdentity.h"

namespace tessel {

namespace sfs {
class SFSObject;
}

/// Runs the small JSON objects with which the server, links and campaigns steer the app. "evt" names the action.
namespace SFSActions {

/// False when the action is unknown or meant for someone else. A refusal or a logged failure counts as handled.
bool Execute(const QJsonObject& root);
void Execute(const QString& json);
void Execute(const sfs::SFSObject& sfsObj);

bool IsInGameTable();
/// Opens a sibling app's store page. Throws when the server named none.
void RedirectApp(TESSEL_APP app);

}  // namespace SFSActions

}  // namespace tessel
