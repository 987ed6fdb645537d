#pragma once

#include "platform/sfs/SFSObject.h"

/// Applies `X(C++ type, wire type)` to every type that a value can hold. TEXT is a second form of QString.
#define SFS_WIRE_TYPES(X)                \
    X(bool, BOOL)                        \
    X(quint8, BYTE)                      \
    X(short, SHORT)                      \
    X(int, INT)                          \
    X(qint64, LONG)                      \
    X(float, FLOAT)                      \
    X(double, DOUBLE)                    \
    X(QString, UTF_STRING)               \
    X(std::vector<bool>, BOOL_ARRAY)     \
    X(QByteArray, BYTE_ARRAY)            \
    X(std::vector<short>, SHORT_ARRAY)   \
    X(std::vector<int>, INT_ARRAY)       \
    X(std::vector<qint64>, LONG_ARRAY)   \
    X(std::vector<float>, FLOAT_ARRAY)   \
    X(std::vector<double>, DOUBLE_ARRAY) \
    X(QStringList, UTF_STRING_ARRAY)     \
    X(SFSArray, SFS_ARRAY)               \
    X(SFSObject, SFS_OBJECT)

namespace tessel::sfs {

/// Calls `visitor` with what the value holds, or with `nullptr` for a null.
template <class Visitor>
auto Visit(const SFSValue& value, Visitor&& visitor) {
    switch (value.Type()) {
#define SFS_VISIT(Held, WIRE) \
    case SFSDataType::WIRE: return visitor(value.As<Held>());
        SFS_WIRE_TYPES(SFS_VISIT)
#undef SFS_VISIT
        case SFSDataType::TEXT: return visitor(value.As<QString>());
        case SFSDataType::NULL_VALUE: break;
    }
    return visitor(nullptr);
}

}  // namespace tessel::sfs
