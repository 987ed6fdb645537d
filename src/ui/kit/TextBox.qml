import QtQuick
import Tessel.Scene
import Tessel.Ui

// Several lines to type; it scrolls to keep the cursor in view.
InputField {
    id: root

    property alias placeholderKey: hint.key
    readonly property alias placeholder: hint

    editor: input
    implicitWidth: 320
    implicitHeight: 130
    opacity: usable ? 1 : 0.6
    Accessible.role: Accessible.EditableText
    Accessible.name: hint.text

    FieldGround { focused: input.activeFocus }
    Item {
        anchors { fill: parent; margins: 12; leftMargin: Theme.gap; rightMargin: Theme.gap }
        clip: true

        BodyText { id: hint; width: parent.width; opacity: input.length === 0 ? 1 : 0; color: Theme.inkMuted; wrap: true }
        TextEdit {
            id: input

            y: Math.min(0, parent.height - cursorRectangle.bottom)
            width: parent.width
            enabled: root.usable
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.turquoise
            font { family: Theme.fontFamily; pixelSize: Theme.bodySize; weight: Font.DemiBold }
        }
    }
}
