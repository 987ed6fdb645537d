#pragma once

#include <QQmlComponent>

#include "devserver/Fixtures.h"
#include "devserver/features/LobbyFeature.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/services/SystemBridge.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
class ClipAnimator;
}

namespace tessel::lobby {

/// A journey that starts in the lobby.
class LobbyJourney : public Journey {
protected:
    devserver::LobbyFeature& Hall() { return server.Get<devserver::LobbyFeature>(); }

    /// Also waits until the shelf has shown that it scrolls.
    void EnterLobby() {
        SignIn();
        Skip(3);
    }

    /// The lobby's wheel button, which turns while a spin waits: the animator of its clips and the picture they turn.
    struct TurningWheel {
        const ClipAnimator& motion;
        const QQuickItem& picture;
    };
    /// Enters the lobby with a spin waiting.
    TurningWheel EnterLobbyWithTheWheelTurning();
    /// Steps on to the start of the wheel's next turn, which comes once a loop.
    void SkipToTheWheelsTurn(const ClipAnimator& motion);

    devserver::Account& AddBuddy(const QString& name, bool isOnline) {
        devserver::Account& player = server.Player();
        devserver::Account& buddy = server.AddBot(name);
        buddy.SetOnline(isOnline);
        player.AddBuddy(buddy);
        return buddy;
    }

    /// Keeps a request from being answered.
    void Ignore(const QString& cmd) {
        server.ReplaceCommand(cmd, [](auto&&...) {});
    }

    void SlideToEnd(const QString& slider) {
        Advance(0.3);
        const QRectF groove = Scene::CanvasBounds(WaitFor(slider));
        Drag(QVector2D(groove.center()), QVector2D(float(groove.right()), float(groove.center().y())));
    }

    /// A tap on a create button at a stake with no target shakes the words that say why, and sets up no table.
    void ExpectTheRefusalToShake(QQuickItem* create, const QString& note) {
        const double rest = Find(note)->x();
        Tap(create);
        Advance(0.1);
        EXPECT_NE(Find(note)->x(), rest) << "the words that say why shake";
        Advance(0.5);
        EXPECT_EQ(Find(note)->x(), rest);
        EXPECT_TRUE(server.Received("createdynamicprivategame").empty()) << "no table without a target";
        EXPECT_FALSE(IsShown("Shortage"));
    }

    QStringList OpenedAddresses() {
        return Local<LocalSystemBridge>().Calls().filter("OpenAddress").replaceInStrings("OpenAddress ", "");
    }

    /// Puts a widget, written in place, over the lobby.
    template <class T>
    T* Place(const QByteArray& qml) {
        QQmlComponent source(&Stage::Current().Engine());
        source.setData("import QtQuick; import Tessel.Scene; import Tessel.Ui; import Tessel.Lobby\n" + qml, {});
        return Instantiate<T>(&source, Find("MainLobby"));
    }

    /// The latest such request, once there are that many.
    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }
};

}  // namespace tessel::lobby
