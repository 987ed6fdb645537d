import QtQuick
import Tessel.Scene
import Tessel.Rewards

// One reel's window; its strip of cells rolls behind the cabinet's glass.
Slot {
    width: 196
    height: parent ? parent.height : 320
    clip: true
    strip: column

    SceneNode { id: column; width: parent.width; height: parent.height }
}
