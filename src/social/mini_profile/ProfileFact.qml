import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// One fact on a profile card: a picture, what it is, and its value.
RowPanel {
    property alias icon: sign.source
    property alias iconColor: sign.color
    property alias key: caption.key
    readonly property alias picture: sign
    readonly property alias label: value

    height: 72

    Icon { id: sign; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 42; color: Theme.textGold }
    CaptionText { id: caption; x: 70; y: 10; width: parent.width - x - Theme.gapSmall }
    BodyText { id: value; objectName: "Value"; x: 70; y: 34; width: caption.width; height: 30 }
}
