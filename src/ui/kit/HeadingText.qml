import QtQuick
import Tessel.Ui

// The name of a section, a row or a player.
BodyText {
    fontSize: Theme.headingSize
    bold: true
    shrink: !wrap
}
