import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamNotificationBadge {
    objectName: "TeamBadge"
    width: 1
    height: 1
    badge: dot

    UIBadgePrefab { id: dot; objectName: "TeamDot"; counted: false }
}
