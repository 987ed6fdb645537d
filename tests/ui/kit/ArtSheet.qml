import QtQuick
import Tessel.Ui

Rectangle {
    id: sheet

    property var names: []
    readonly property int columns: Math.ceil(Math.sqrt(Math.max(names.length, 1) * width / height))

    anchors.fill: parent
    color: Theme.felt

    Grid {
        columns: sheet.columns

        Repeater {
            model: sheet.names

            Item {
                width: sheet.width / sheet.columns
                height: sheet.height / Math.ceil(sheet.names.length / sheet.columns)

                Icon { anchors { fill: parent; margins: 4; bottomMargin: 18 } source: modelData }
                CaptionText {
                    y: parent.height - 18
                    width: parent.width
                    align: Text.AlignHCenter
                    fontSize: 12
                    text: modelData.slice(modelData.indexOf("/") + 1)
                }
            }
        }
    }
}
