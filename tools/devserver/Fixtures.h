#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel::devserver {

/// Reads the fixtures' notation, in which a key may end in its wire type: `"coin:long": 5`, `"ids:int[]": [1, 2]`.
/// Throws for a value that is not of that type. docs/devserver.md lists the types.
SFSObject FromJson(const QJsonObject& json);
/// The same from JSON text, for tests.
SFSObject FromJson(const char* text);

/// Objects merge key by key, lists of objects are joined, and anything else is replaced.
void Merge(SFSObject& into, const SFSObject& more);

/// Takes entries out of lists that merging can only lengthen. `entries` has the shape of the fixtures, and a list in
/// it names the "id" of each entry to drop from the list under the same key: `{"notifications": {"announcements2":
/// [201]}}`. A key that the fixtures lack is passed over.
void LeaveOut(SFSObject& from, const SFSObject& entries);

/// All of fixtures/*.json merged, core.json first, with "{http}" in their texts standing for `httpUrl`.
SFSObject LoadFixtures(const QString& httpUrl);

}  // namespace tessel::devserver
