import QtQuick
import Tessel.Scene
import Tessel.Ui

// Stars and three faces that follow a slider, a few words and the send button.
RateUsComponent {
    id: root

    implicitWidth: 560
    implicitHeight: column.implicitHeight + 2 * Theme.gapSmall
    rateSelectedItems: [star1.lit, star2.lit, star3.lit, star4.lit, star5.lit]
    messageInputField: words
    slider: stars
    animators: [sadMotion, plainMotion, happyMotion]
    mainAnimator: panelMotion
    rateBtnStates: UIUpdaterByState { states: [askNote, sadNote, plainNote, happyNote] }

    component Star: Item {
        required property int n
        property alias lit: lit

        width: 72
        height: 72

        Picture { anchors.fill: parent; source: "items/star_empty" }
        Picture { id: lit; objectName: "Lit" + parent.n; anchors.fill: parent; source: "items/star"; visible: false }
    }
    component Face: Button {
        required property int star
        required property string art

        objectName: "Face" + star
        width: 84
        height: 84
        Accessible.name: String(star)
        onClicked: root.OnEmojiClicked(star)

        Picture { anchors.fill: parent; source: "emoji/" + parent.art }
    }
    component Lift: ClipAnimator {
        required property Item face

        Clip { name: "Rest"; trigger: "off"; seconds: 0.15; Track { target: face; name: "scale"; values: [face.scale, 1] } }
        Clip { name: "Star1"; trigger: "star1"; seconds: 0.15; Track { target: face; name: "scale"; values: [face.scale, 1.25] } }
        Clip { name: "Star2"; trigger: "star2"; seconds: 0.15; Track { target: face; name: "scale"; values: [face.scale, 1.15] } }
        Clip { name: "Star3"; trigger: "star3"; seconds: 0.15; Track { target: face; name: "scale"; values: [face.scale, 1.25] } }
        Clip { name: "Star4"; trigger: "star4"; seconds: 0.15; Track { target: face; name: "scale"; values: [face.scale, 1.15] } }
        Clip { name: "Star5"; trigger: "star5"; seconds: 0.15; Track { target: face; name: "scale"; values: [face.scale, 1.25] } }
    }

    Panel {
        id: panel
        anchors.fill: parent

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
            spacing: Theme.gapSmall

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapSmall

                Face { id: sad; star: 1; art: "sad" }
                Face { id: plain; star: 3; art: "smile" }
                Face { id: happy; star: 5; art: "love" }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                Star { id: star1; n: 1 }
                Star { id: star2; n: 2 }
                Star { id: star3; n: 3 }
                Star { id: star4; n: 4 }
                Star { id: star5; n: 5 }
            }
            ValueSlider { id: stars; objectName: "Stars"; width: parent.width; Accessible.name: "stars" }
            Item {
                width: parent.width
                height: askNote.implicitHeight

                BodyText { id: askNote; width: parent.width; key: "RATE_US.ASK"; align: Text.AlignHCenter; wrap: true }
                BodyText { id: sadNote; width: parent.width; key: "RATE_US.SORRY"; align: Text.AlignHCenter; wrap: true }
                BodyText { id: plainNote; width: parent.width; key: "RATE_US.BETTER"; align: Text.AlignHCenter; wrap: true }
                BodyText { id: happyNote; width: parent.width; key: "RATE_US.GLAD"; align: Text.AlignHCenter; wrap: true }
            }
            TextBox { id: words; objectName: "Opinion"; width: parent.width; height: 110; characterLimit: 500; placeholderKey: "RATE_US.HINT" }
            TextButton { objectName: "SendRating"; anchors.horizontalCenter: parent.horizontalCenter; key: "RATE_US.SEND"; tone: "green"; onClicked: root.OnRateBtnClicked() }
        }
    }

    Lift { id: sadMotion; objectName: "SadMotion"; face: sad }
    Lift { id: plainMotion; objectName: "PlainMotion"; face: plain }
    Lift { id: happyMotion; objectName: "HappyMotion"; face: happy }
    ClipAnimator {
        id: panelMotion

        Clip { name: "Shown"; trigger: "on"; seconds: 0.25; Track { target: panel; name: "opacity"; values: [0, 1] } }
        Clip { name: "Settled"; trigger: "off"; Track { target: panel; name: "opacity"; values: [1, 1] } }
    }
}
