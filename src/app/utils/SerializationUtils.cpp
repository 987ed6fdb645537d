/*
 * Writes a QVariant through QDataStream, which stores the type with the value, so reading needs no
 * type from the caller. Cloning is one write and one read.
 */
#include "app/utils/SerializationUtils.h"

#include <QDataStream>
#include <QIODevice>

#include "platform/system/Error.h"

namespace tessel::SerializationUtils {

QByteArray ObjectToByteArray(const QVariant& object) {
    if (!object.isValid()) return {};
    if (!object.metaType().hasRegisteredDataStreamOperators()) {
        throw Error(QString(object.typeName()) + " cannot be serialized");
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << object;
    return bytes;
}

QVariant ByteArrayToObject(const QByteArray& bytes) {
    QDataStream stream(bytes);
    QVariant object;
    stream >> object;
    if (stream.status() != QDataStream::Ok) throw Error("The serialized object is damaged");
    return object;
}

QVariant DeepClone(const QVariant& object) {
    // A null value is answered here, because it serializes to an empty array, which
    // ByteArrayToObject rejects as damaged.
    return object.isValid() ? ByteArrayToObject(ObjectToByteArray(object)) : QVariant();
}

}  // namespace tessel::SerializationUtils
