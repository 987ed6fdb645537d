import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

BaseRewardedVideoBtn {
    // Words for a button whose reward is not known before the video, as C++ writes only a known amount.
    property alias key: face.key

    implicitWidth: 240
    implicitHeight: 64
    btn: face
    loadingObj: face.spinner
    btnRewardText: face.label
    morePercentFlag: flag.label

    VideoButtonFace { id: face }
    BadgeDot { id: flag; anchors { right: parent.right; rightMargin: -6; verticalCenter: parent.top } key: "FREE" }
}
