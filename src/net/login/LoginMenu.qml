import QtQuick
import Tessel.Scene
import Tessel.Ui

// TODO(net): the sign-in buttons and the LoginMenu behind them.
BaseOfMenu {
    Backdrop {}
    Picture { anchors.centerIn: parent; width: 480; height: 280; source: "room/logo" }
}
