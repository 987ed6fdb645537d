import QtQuick
import Tessel.App
import Tessel.Ui

// Running text, and the base of the other texts. Given a width, one line is cut with an ellipsis.
LocalizationText {
    id: root

    property bool wrap: false
    // Makes the letters smaller before cutting. Together with `wrap` it needs a height too.
    property bool shrink: false
    property int maxLines: 0
    property bool bold: false
    property int weight: bold ? Font.Black : Font.DemiBold
    // A dark edge below the letters, for text over pictures.
    property bool raised: false
    // A wrapped plain text narrowed as far as it keeps its number of lines, so that they are about as long and none
    // leaves a last word alone; it keeps its place within the label's width as its alignment puts it. Text with
    // markup keeps the label's width.
    property bool balanced: false
    property int align: Text.AlignLeft
    property int verticalAlign: Text.AlignVCenter
    readonly property bool fillsBox: wrap && shrink
    // By default a line is as tall as the tallest font in it, which may be a fallback font for a sign that the text's
    // own font lacks, such as the marks that keep a name's direction.
    property alias lineHeightMode: letters.lineHeightMode
    property alias lineHeight: letters.lineHeight

    color: Theme.text
    fontSize: Theme.bodySize
    implicitWidth: Math.ceil(letters.implicitWidth)
    implicitHeight: fillsBox ? fontSize * 2.5 : Math.ceil(letters.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: letters

        readonly property real share: root.verticalAlign === Text.AlignTop ? 0 : root.verticalAlign === Text.AlignBottom ? 1 : 0.5

        // Lato's capitals sit a little high in their line.
        y: (root.height - height) * share + root.fontSize * 0.04
        x: (root.width - width) * (root.align === Text.AlignHCenter ? 0.5 : root.align === Text.AlignRight ? 1 : 0)
        width: root.balanced && root.wrap && root.shownFormat === Text.PlainText ? root.BalancedWidth(root.shownText, font, root.width) : root.width
        height: root.fillsBox ? root.height : undefined
        text: root.shownText
        textFormat: root.shownFormat
        color: root.color
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        font.weight: root.weight
        font.hintingPreference: Font.PreferNoHinting
        style: root.raised ? Text.Raised : Text.Normal
        styleColor: Theme.dim
        lineHeight: 1.2
        horizontalAlignment: root.align
        verticalAlignment: root.verticalAlign
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.maxLines > 0 ? root.maxLines : undefined
        elide: root.wrap && !root.shrink && root.maxLines === 0 ? Text.ElideNone : Text.ElideRight
        fontSizeMode: root.fillsBox ? Text.Fit : root.shrink ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.max(14, root.fontSize * 0.66)
    }
}
