import QtQuick
import Tessel.Scene
import Tessel.Ui

// What a list shows while it has nothing.
SceneNode {
    property alias key: caption.key
    property alias icon: sign.source
    property alias iconColor: sign.color
    readonly property alias label: caption

    implicitWidth: Math.min(420, parent ? parent.width - 2 * Theme.gap : 420)
    implicitHeight: caption.y + caption.height

    Icon { id: sign; objectName: "NoteSign"; anchors.horizontalCenter: parent.horizontalCenter; size: 76; source: "gifts/tea"; opacity: 0.8 }
    BodyText { id: caption; y: sign.size + Theme.gapSmall; width: parent.width; wrap: true; align: Text.AlignHCenter; color: Theme.textMuted }
}
