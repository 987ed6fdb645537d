import QtQuick
import Tessel.App
import Tessel.Ui

// Running text, and the base of the other texts. Given a width, one line is cut with an ellipsis. It starts with
// running text's colour and size from the theme, and its letters take the rest of their settings from C++, the theme's
// font and shade among them. By default a line is as tall as the tallest font in it, which may be a fallback font for
// a sign that the text's own font lacks, such as the marks that keep a name's direction.
BaseOfText {
    Text { font.hintingPreference: Font.PreferNoHinting }
}
