import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Ui

// The button that goes for pairs and then switches the discard lists, and the question that it asks first.
GoPairUIUpdater {
    id: controls

    property point classicPlace
    property point place101
    property point questionPlaceClassic
    property point questionPlace101
    readonly property alias question: popover
    readonly property alias goButton: go
    readonly property alias showButton: show
    readonly property alias hideButton: hide
    readonly property StateBy switcher: StateBy {
        ItemsBy { state: "GO_PAIR"; items: [go] }
        ItemsBy { state: "SHOW"; items: [show] }
        ItemsBy { state: "HIDE"; items: [hide] }
    }

    component Holder: SceneNode { width: 116; height: Theme.touchSize }
    component PairButton: TextButton { anchors.fill: parent; visible: false; fontSize: Theme.captionSize; tone: "plum" }

    anchors.fill: parent
    rectTransform: frame
    okeyClassicRectTransform: classicFrame
    okey101RectTransform: frame101
    pairHolderRectTransform: buttons
    okeyClassicHolder: classicHolder
    okey101Holder: holder101

    Holder {
        id: classicHolder

        anchoredPosition: controls.classicPlace

        Item {
            id: buttons

            anchors.fill: parent

            PairButton { id: go; objectName: "GoPair"; key: "OKEY.GO_PAIR" }
            PairButton { id: show; objectName: "ShowDiscards"; key: "OKEY.SHOW_DISCARDS" }
            PairButton { id: hide; objectName: "HideDiscards"; key: "OKEY.HIDE_DISCARDS" }
        }
    }
    Holder { id: holder101; anchoredPosition: controls.place101 }

    SceneNode { id: classicFrame; width: 460; height: 210; anchoredPosition: controls.questionPlaceClassic }
    SceneNode { id: frame101; width: 460; height: 230; anchoredPosition: controls.questionPlace101 }

    SceneNode {
        id: frame

        GoPairPopover {
            id: popover

            objectName: "GoPairQuestion"
            anchors.fill: parent
            visible: false
            touchable: true
            yesBtn: yes
            noBtn: no
            infoText: warning

            Panel { anchors.fill: parent; variant: "walnut" }

            BodyText {
                id: warning
                objectName: "Warning"

                anchors { fill: parent; margins: Theme.gapLarge; bottomMargin: 90 }
                wrap: true
                balanced: true
                shrink: true
                align: Text.AlignHCenter
            }

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
                spacing: Theme.gap

                // As in every question, the answer that changes nothing stands on coral at the left.
                TextButton { id: no; objectName: "No"; key: "OKEY.GO_PAIR_NO"; tone: "coral"; clickSound: false }
                TextButton { id: yes; objectName: "Yes"; key: "OKEY.GO_PAIR"; tone: "green"; clickSound: false }
            }
        }
    }
}
