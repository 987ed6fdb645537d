#pragma once

#include <QString>

namespace tessel::SFSActions {

/// Runs the action that a JSON text names.
void Execute(const QString& json);

}  // namespace tessel::SFSActions
