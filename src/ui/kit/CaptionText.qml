import QtQuick
import Tessel.Ui

// A quiet detail.
BodyText {
    color: Theme.textMuted
    fontSize: Theme.captionSize
}
