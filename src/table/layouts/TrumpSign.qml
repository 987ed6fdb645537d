import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// The trump suit on a medal. It is shown large in the middle when chosen, and cracks when first played.
Item {
    id: sign

    // From the table's centre, y up.
    property point restingPlace
    readonly property alias animator: clips
    readonly property alias leftImage: leftHalf.picture
    readonly property alias rightImage: rightHalf.picture
    // 0 at rest, 1 in the middle of the table.
    property real lift: 0
    property real crack: 0

    component Half: Item {
        readonly property alias picture: suit
        property int direction

        x: 32 - (direction < 0 ? width : 0) + direction * sign.crack * 2
        y: 11 + direction * sign.crack
        width: 21
        height: 42
        clip: true

        Picture { id: suit; x: parent.direction < 0 ? 0 : -21; width: 42; height: 42; resolution: 2.4 }
    }

    anchors.centerIn: parent

    ClipAnimator {
        id: clips

        objectName: "Trump"
        visible: false

        Clip {
            name: "SelectTrump"
            seconds: 1.5
            Track { target: sign; name: "crack"; values: [0, 0] }
            Track { target: sign; name: "lift"; values: [1, 1, 0]; times: [0, 0.65, 1] }
            Track { target: medal; name: "scale"; values: [0.2, 2.7, 2.4, 2.4, 1]; times: [0, 0.18, 0.26, 0.65, 1] }
            Cue { name: "SetSiblingTop"; at: 0.01 }
            Cue { name: "PutBack" }
        }

        Clip {
            name: "FirstTrump"
            seconds: 1.1
            Track { target: sign; name: "crack"; values: [0, 0, 3, 1]; times: [0, 0.3, 0.45, 1] }
            Track { target: sign; name: "lift"; values: [0, 0] }
            Track { target: medal; name: "scale"; values: [1, 1.8, 1.8, 1]; times: [0, 0.3, 0.6, 1] }
        }
    }

    // Where the medal rests once it has come down, also while it is still shown large: what must leave it in sight
    // keeps off this.
    Item {
        objectName: "TrumpRest"
        x: sign.restingPlace.x - width / 2
        y: -sign.restingPlace.y - height / 2
        width: medal.width
        height: medal.height
        visible: clips.visible
    }

    Plate {
        id: medal

        objectName: "TrumpMedal"
        x: sign.restingPlace.x * (1 - sign.lift) - width / 2
        y: -sign.restingPlace.y * (1 - sign.lift) - 40 * sign.lift - height / 2
        width: 64
        height: 64
        visible: clips.visible
        radius: 32
        resolution: 2
        color: Theme.surfaces.paper.top
        bottomColor: Theme.surfaces.paper.bottom
        edgeColor: Theme.brass
        edgeWidth: 3
        shadowSize: 6

        TrumpAnimEvents { announcement: sign; animator: clips }
        Half { id: leftHalf; direction: -1 }
        Half { id: rightHalf; direction: 1 }
    }
}
