import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

BaseRewardedVideoBtn {
    implicitWidth: 240
    implicitHeight: 64
    btn: face
    loadingObj: face.spinner
    btnRewardText: face.label
    morePercentFlag: flag.label

    VideoButtonFace { id: face }
    BadgeDot { id: flag; anchors { right: parent.right; rightMargin: -6; verticalCenter: parent.top } key: "FREE" }
}
