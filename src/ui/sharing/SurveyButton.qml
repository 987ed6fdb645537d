import QtQuick
import Tessel.Scene
import Tessel.Ui

// Opens the survey in the browser.
SurveyButton {
    property alias key: face.key

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    button: face

    TextButton { id: face; objectName: "Survey"; anchors.fill: parent; key: "SURVEY.OPEN"; icon: "icons/mail"; tone: "turquoise" }
}
