import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// A place on the shelf, which folds away under the tabs of other families.
Item {
    id: root

    default property alias content: holder.data
    required property GameShelf shelf
    // A MainLobbyTabType. Whatever has none shows only among all the games.
    property string family
    readonly property bool shown: shelf.family === "MOST_POPULAR" || shelf.family === family

    width: shown ? shelf.slotWidth : 0
    height: parent.height

    Item { id: holder; width: root.shelf.slotWidth; height: root.height; visible: root.shown }
}
