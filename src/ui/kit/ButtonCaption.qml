import QtQuick
import Tessel.Ui

// An optional icon and a text, centred together and shrunk to fit.
IconAndWords {
    property alias key: words.key
    property alias text: words.text
    property alias fontSize: words.fontSize
    readonly property alias label: words

    anchors.fill: parent

    HeadingText { id: words; align: Text.AlignHCenter; fontSize: 23 }
}
