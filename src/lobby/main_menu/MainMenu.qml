import QtQuick
import Tessel.Ui

// TODO(lobby): the lobby and the MainMenu behind it.
BaseOfMenu {
    Backdrop {}
}
