#pragma once

#include <QtQml/qqml.h>

#include <QQmlComponent>
#include <QQmlListProperty>

#include "platform/system/NamedEnum.h"

// The fields that a template fills in. Each macro declares a member and the QML property of the same name.

/// An object of the same template. A template that forgets it fails to load.
#define SCENE_REF(Type, name)                   \
    Q_PROPERTY(Type* name MEMBER name REQUIRED) \
    Type* name = nullptr

/// An object that the template may leave out.
#define SCENE_OPTIONAL(Type, name)     \
    Q_PROPERTY(Type* name MEMBER name) \
    Type* name = nullptr

/// A list of objects, as a QList<Type*>.
#define SCENE_LIST(Type, name)                                  \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property) \
    QQmlListProperty<Type> name##Property() {                   \
        return {this, &name};                                   \
    }                                                           \
    QList<Type*> name

/// Something to make copies of with Instantiate.
#define SCENE_TEMPLATE(name) SCENE_REF(QQmlComponent, name)

/// A setting with a default.
#define SCENE_VALUE(Type, name, ...)                       \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                         \
    Type name {                                            \
        __VA_ARGS__                                        \
    }

/// A member of a NAMED_ENUM, which the template gives by name: `backMenu: "MainLobby"`.
#define SCENE_ENUM(Type, name, initial)                                               \
    Q_PROPERTY(QString name READ name##Name WRITE name##SetName NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                                                    \
    QString name##Name() const {                                                      \
        return ::tessel::EnumName(name);                                              \
    }                                                                                 \
    void name##SetName(const QString& member) {                                       \
        name = ::tessel::TemplateEnum<Type>(this, member);                            \
        Q_EMIT name##Changed();                                                       \
    }                                                                                 \
    Type name = initial

/// A SCENE_ENUM whose owner acts on every change: `Then()` runs after the signal. It stands in for a connection of the
/// owner to its own signal, which would cost every copy a table as long as all the signals of its class.
#define SCENE_ENUM_THEN(Type, name, initial, Then)                                    \
    Q_PROPERTY(QString name READ name##Name WRITE name##SetName NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                                                    \
    QString name##Name() const {                                                      \
        return ::tessel::EnumName(name);                                              \
    }                                                                                 \
    void name##SetName(const QString& member) {                                       \
        name = ::tessel::TemplateEnum<Type>(this, member);                            \
        Q_EMIT name##Changed();                                                       \
        Then();                                                                       \
    }                                                                                 \
    Type name = initial

/// A fact that C++ decides, through `Setter`, and that the template's looks bind to.
#define SCENE_STATE(Type, name, Setter, ...)                                 \
    Q_PROPERTY(Type name READ name##Value WRITE Setter NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                                           \
    Type name##Value() const {                                               \
        return name;                                                         \
    }                                                                        \
    void Setter(Type const& newValue) {                                      \
        if (name == newValue) return;                                        \
        name = newValue;                                                     \
        Q_EMIT name##Changed();                                              \
    }                                                                        \
    Type name {                                                              \
        __VA_ARGS__                                                          \
    }

/// A SCENE_STATE whose owner acts on every change, as SCENE_ENUM_THEN does: `Then()` runs after the signal.
#define SCENE_STATE_THEN(Type, name, Setter, Then, ...)                      \
    Q_PROPERTY(Type name READ name##Value WRITE Setter NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                                           \
    Type name##Value() const {                                               \
        return name;                                                         \
    }                                                                        \
    void Setter(Type const& newValue) {                                      \
        if (name == newValue) return;                                        \
        name = newValue;                                                     \
        Q_EMIT name##Changed();                                              \
        Then();                                                              \
    }                                                                        \
    Type name {                                                              \
        __VA_ARGS__                                                          \
    }

namespace tessel {

/// Reports a mistake in the template of `object`, with its file and line.
void WarnOfTemplate(const QObject* object, const QString& mistake);

template <class Enum>
Enum TemplateEnum(const QObject* object, const QString& member) {
    const std::optional<Enum> value = EnumFromName<Enum>(member);
    if (!value) WarnOfTemplate(object, member + " is not a member of the enumeration");
    return value.value_or(Enum{});
}

}  // namespace tessel
