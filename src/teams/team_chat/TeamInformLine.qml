import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Teams

// A line about who joined, left or changed role, in the middle of the conversation.
TeamInformChatItem {
    id: root

    objectName: "SystemLine"
    width: parent ? parent.width : 0
    height: 40
    visible: false
    nameText: hiddenName
    updateText: words
    updateImageGroup: UIImageGroup {
        UIImageElement { image: sign; graphic: ["icons/add_buddy", "icons/exit", "icons/up", "icons/down", "icons/refresh", "icons/exit", "icons/refresh"] }
    }

    CaptionText { id: hiddenName; visible: false }
    Plate {
        anchors.centerIn: parent
        width: Math.min(words.implicitWidth + 64, root.width - 40)
        height: 34
        radius: 17
        color: Theme.dim

        Icon { id: sign; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 20; color: Theme.textGold }
        CaptionText { id: words; objectName: "SystemText"; x: 40; width: parent.width - 52; height: parent.height; verticalAlign: Text.AlignVCenter; shrink: true }
    }
}
