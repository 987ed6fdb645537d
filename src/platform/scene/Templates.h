#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include "platform/system/Error.h"

namespace tessel {

/// The registry of templates by resource path. A folder lists its own in a `templates.json`:
///
///     { "Prefabs/Menu/Store": "StoreMenu.qml" }
///
/// A path only selects among those, so one from the server can never load anything else.
namespace Templates {

/// Null when no template has that path.
QQmlComponent* Find(const QString& path);
/// The same, compiled in the background: watch `isLoading()` and `progress()`.
QQmlComponent* FindAsync(const QString& path);
QStringList Paths();

/// Throws when the template is missing, has errors or is not of the expected type.
QQuickItem* Copy(QQmlComponent* source, QQuickItem* parent, std::optional<bool> isActive, const QMetaObject& expected);

}  // namespace Templates

/// A new copy of a template, owned by `parent`. It has run OnCreated, and OnActivated if it is visible.
/// `isActive` overrides the template's own flag.
template <class T = QQuickItem>
T* Instantiate(QQmlComponent* source, QQuickItem* parent, std::optional<bool> isActive = {}) {
    return static_cast<T*>(Templates::Copy(source, parent, isActive, T::staticMetaObject));
}

template <class T = QQuickItem>
T* Instantiate(const QString& path, QQuickItem* parent, std::optional<bool> isActive = {}) {
    return Instantiate<T>(Require(Templates::Find(path), qPrintable("The template " + path)), parent, isActive);
}

}  // namespace tessel
