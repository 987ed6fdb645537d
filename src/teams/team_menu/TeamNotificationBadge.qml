import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamNotificationBadge {
    objectName: "TeamBadge"
    width: 1
    height: 1
    badge: count

    UIBadgePrefab { id: count; objectName: "TeamCount" }
}
