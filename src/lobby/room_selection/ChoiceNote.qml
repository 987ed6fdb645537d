import QtQuick
import Tessel.Ui

// Words that stand in a choice's place while there is nothing to choose.
BodyText {
    wrap: true
    shrink: true
    balanced: true
    align: Text.AlignHCenter
    color: Theme.textMuted
}
