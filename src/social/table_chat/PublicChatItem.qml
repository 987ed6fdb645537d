import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// A speech bubble without size: put it where the tail should point.
PublicChatItem {
    id: root

    // An owner either sets these, or gives places and lets the bubble take the one that suits.
    property bool below: place ? place.below : false
    property real shift: place ? place.shift : 0
    // The bubble opens to the left of its tail, as at the screen's right edge.
    property bool leftward: place ? place.leftward : false
    // Or to its right, as at the left edge.
    property bool rightward: place ? place.rightward : false
    // Or beside its tail, level with it: to the left, for a speaker low at the right edge with nothing to rise over, or
    // with `rightward` to the right.
    property bool sideways: place ? place.sideways : false

    // Between a seat and a choice, the lines wrap shorter.
    readonly property bool isNarrow: place ? place.narrow : false
    readonly property int narrowWidth: 170

    x: place ? place.tail.x : 0
    y: place ? place.tail.y : 0

    objectName: "Speech"
    z: 60
    animator: clips
    tmProComp: words
    rect: sheet
    narrowRect: narrowSheet
    emoji: gif
    buble: box
    image: gif

    Item {
        id: look

        opacity: 0

        Plate { x: root.sideways ? (root.rightward ? 4 : -24) : -10; y: root.sideways ? -10 : root.below ? 4 : -24; width: 20; height: 20; radius: 3; rotation: 45; color: Theme.ivory }
        Plate {
            id: sheet

            objectName: "Sheet"
            x: root.sideways ? (root.rightward ? 12 : -12 - width) : root.leftward ? 24 - width : root.rightward ? -24 : root.shift * (root.isEmoji ? 0.3 : 1) - width / 2
            y: root.sideways ? -height / 2 : root.below ? 12 : -height - 12
            width: root.isEmoji ? box.width : words.width + 2 * Theme.gap
            height: root.isEmoji ? box.height : words.height + Theme.gap
            radius: Theme.radiusSmall
            color: Theme.ivory
            shadowSize: 4

            BodyText { id: words; objectName: "Words"; anchors.centerIn: parent; visible: !root.isEmoji; width: Math.min(implicitWidth, root.isNarrow ? root.narrowWidth : 260); wrap: root.isNarrow; maxLines: 6; color: Theme.ink }
            GifImagePrefab { id: gif; anchors.centerIn: parent; width: 60; height: 60; visible: root.isEmoji; failedSource: "" }
            // Sized by the bubble itself for an emoji.
            Item { id: box; width: 70; height: 70; visible: false }
        }
    }
    // The sheet's size at the narrow width, which the bubble weighs before it takes a narrow place.
    Item {
        id: narrowSheet

        visible: false
        width: narrowWords.width + 2 * Theme.gap
        height: narrowWords.height + Theme.gap

        BodyText { id: narrowWords; text: words.text; width: Math.min(implicitWidth, root.narrowWidth); wrap: true; maxLines: 6 }
    }
    ClipAnimator {
        id: clips
        defaultClip: "Hidden"

        Clip { name: "Hidden"; Track { target: look; name: "opacity"; values: [0, 0] } }
        Clip {
            name: "Show"; seconds: 0.2
            Track { target: look; name: "opacity"; values: [0, 1] }
            Track { target: look; name: "scale"; values: [0.6, 1]; ease: "OutBack" }
        }
        Clip { name: "Hide"; seconds: 0.2; next: "Hidden"; Track { target: look; name: "opacity"; values: [1, 0] } }
    }
}
