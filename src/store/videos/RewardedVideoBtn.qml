import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

RewardedVideoBtn {
    implicitWidth: 240
    implicitHeight: 64
    btn: face
    loadingObj: face.spinner
    btnRewardText: face.label

    VideoButtonFace { id: face }
}
