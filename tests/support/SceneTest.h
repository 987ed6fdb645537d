#pragma once

#include <gtest/gtest.h>

#include "platform/scene/Stage.h"
#include "support/Driver.h"

/// Lets GoogleTest print texts.
void PrintTo(const QString& text, std::ostream* out);

namespace tessel {

/// A test with a driver, which fails when the driver has noted a problem.
class DrivenTest : public testing::Test, public Driver {
protected:
    void TearDown() override;

    /// The text of a key in the current language, as the player reads it.
    static QString Text(const QString& key, const QStringList& parameters = {});
    /// A figure written as Turkish writes it, "$1.250.000" or "$1,2M", as the current language writes it.
    static QString Figure(const QString& turkish);
};

/// An empty stage, for testing a widget without the app around it.
class SceneTest : public DrivenTest {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Copies a template written in place. QtQuick, Tessel.Scene, Tessel.App and Tessel.Ui are imported already.
    template <class T = QQuickItem>
    T* Load(const QString& qml) {
        return static_cast<T*>(LoadAs(qml, T::staticMetaObject));
    }

private:
    QQuickItem* LoadAs(const QString& qml, const QMetaObject& type);

    std::unique_ptr<Stage> stage;
};

}  // namespace tessel
