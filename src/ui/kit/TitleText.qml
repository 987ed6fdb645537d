import QtQuick
import Tessel.Ui

// The name of a screen, or a large amount.
BodyText {
    color: Theme.textGold
    fontSize: Theme.titleSize
    align: Text.AlignHCenter
    bold: true
    raised: true
    shrink: true
}
