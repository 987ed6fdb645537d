import QtQuick
import Tessel.Scene
import Tessel.Ui

// One line to type, with a hint while it is empty.
InputField {
    id: root

    property alias placeholderKey: hint.key
    property alias icon: sign.source
    property alias align: input.horizontalAlignment
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    readonly property alias placeholder: hint

    editor: input
    implicitWidth: 320
    implicitHeight: Theme.touchSize
    opacity: usable ? 1 : 0.6
    Accessible.role: Accessible.EditableText
    Accessible.name: hint.text

    FieldGround { focused: input.activeFocus }
    Icon { id: sign; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 26; color: Theme.inkMuted }
    BodyText { id: hint; anchors.fill: input; opacity: input.displayText === "" ? 1 : 0; color: Theme.inkMuted; align: root.align; shrink: true }
    TextInput {
        id: input

        anchors { fill: parent; leftMargin: sign.hasSprite ? 50 : Theme.gap; rightMargin: Theme.gap }
        enabled: root.usable
        clip: true
        color: Theme.ink
        selectionColor: Theme.turquoise
        verticalAlignment: Text.AlignVCenter
        font { family: Theme.fontFamily; pixelSize: Theme.bodySize; weight: Font.DemiBold }
    }
}
