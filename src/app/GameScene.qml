import QtQuick
import Tessel.App
import Tessel.Net
import Tessel.Scene

// The scene that stays for the whole run. Its singletons start in the order in which they stand here.
// A component that others reach through GameManager is also given to the property of its name, such as `gameHud`.
SceneNode {
    objectName: "gameScene"
    anchors.fill: parent

    ExceptionTracker {}

    GameManager {}

    EngineSmartFoxManager {}
    NativeUtilsFactory {}
    AudioManager {}

    InGameNotification {
        infoNotificationController: toast

        InfoNotificationControllerPrefab { id: toast; objectName: "toast" }
    }
}
