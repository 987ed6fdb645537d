#pragma once

#include <QString>
#include <stdexcept>

namespace tessel {

/// What the app throws. The guards around listeners, hooks, routines and tweens catch and log it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

/// The pointer, or an Error naming what is missing.
template <class Pointer>
Pointer Require(Pointer pointer, const char* what) {
    if (!pointer) throw Error(QString::fromUtf8(what) + " is missing");
    return pointer;
}

}  // namespace tessel
