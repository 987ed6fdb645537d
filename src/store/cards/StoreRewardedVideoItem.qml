import QtQuick
import Tessel.Store
import Tessel.Ui

StoreRewardedVideoItem {
    id: root
    objectName: "FreeVideo"
    height: 228
    adPlace: "store_rewarded_video"
    btn: face
    loadingObj: face.spinner
    productTitle: amount

    Panel { anchors { fill: parent; topMargin: 14 } variant: "turquoise"; shadowed: false }
    TitleText { id: amount; objectName: "Amount"; y: 29; width: root.width; height: 34; key: "STORE.VIDEO_CHIPS"; fontSize: 28 }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 62; size: Math.min(96, root.height - 132); source: "features/video" }
    Item {
        x: 10
        y: root.height - height - Theme.gapSmall
        width: root.width - 2 * x
        height: Theme.touchSize

        VideoButtonFace { id: face; key: "FREE" }
    }
}
