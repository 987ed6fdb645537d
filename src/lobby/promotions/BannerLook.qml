import QtQuick
import Tessel.Scene
import Tessel.Ui

// The look of a banner in the lobby's strip: a picture, a title and a line beneath it.
Panel {
    id: root

    property alias art: picture.source
    property alias key: title.key
    property alias noteKey: line.key
    readonly property alias label: title
    readonly property alias note: line

    anchors.fill: parent
    variant: "plum"
    shadowed: false

    Picture { id: picture; x: 6; y: 4; width: 66; height: root.height - 8 }
    HeadingText { id: title; x: 76; y: 6; width: root.width - x - 8; fontSize: Theme.bodySize; color: Theme.textGold; raised: true }
    CaptionText { id: line; x: title.x; y: 33; width: title.width; color: Theme.text; shrink: true }
}
