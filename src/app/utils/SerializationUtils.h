#pragma once

#include <QByteArray>
#include <QVariant>

/// A binary form for values and for lists and maps of them. Only the build that wrote the bytes may read them.
namespace tessel::SerializationUtils {

/// A null array for a null value. Throws for a type that has no binary form.
QByteArray ObjectToByteArray(const QVariant& object);
/// Throws when the bytes are damaged.
QVariant ByteArrayToObject(const QByteArray& bytes);
QVariant DeepClone(const QVariant& object);

}  // namespace tessel::SerializationUtils
