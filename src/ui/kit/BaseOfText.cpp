#include "ui/kit/BaseOfText.h"

#include "platform/system/ScreenReader.h"

#include <QAccessible>
#include <QFont>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QSet>

#include <cmath>
#include <optional>
#include <utility>

namespace tessel {
namespace {

// The values of the QML Text's enumerations, which have no public C++ names.
constexpr int noWrap = 0, wrapAnywhereAtWords = 4;
constexpr int normalStyle = 0, raisedStyle = 2;
constexpr int elideRight = 1, elideNone = 3;
constexpr int fixedSize = 0, horizontalFit = 1, fit = 3;

/// The theme's letters, which every kit text draws with: its font and the shade beneath raised letters. Read once, as
/// the theme never changes; a binding to each in every text cost a screen's thousands of texts about a megabyte.
struct ThemeLetters {
    QString family;
    QColor shade;
    /// Running text's, which a text has until its template says otherwise.
    QColor color;
    int size = 0;
};

std::optional<ThemeLetters> LettersOfTheTheme(QQmlContext* context) {
    static std::optional<ThemeLetters> letters;
    if (!letters && context) {
        // The theme is a singleton of QML, which the kit's own templates name.
        QQmlExpression expression(context, nullptr, "Theme");
        if (const QObject* theme = expression.evaluate().value<QObject*>())
            letters = {theme->property("fontFamily").toString(), theme->property("dim").value<QColor>(),
                       theme->property("text").value<QColor>(), theme->property("bodySize").toInt()};
    }
    return letters;
}

/// The texts alive, to be named when a screen reader starts to listen.
QSet<BaseOfText*>& LiveTexts() {
    static QSet<BaseOfText*> texts;
    return texts;
}

}  // namespace

BaseOfText::BaseOfText() {
    static const bool isFollowed = (ScreenReader::WhenItStartsListening(&BaseOfText::NameAllForScreenReader), true);
    Q_UNUSED(isFollowed);
    LiveTexts().insert(this);
}

BaseOfText::~BaseOfText() {
    LiveTexts().remove(this);
}

void BaseOfText::NameAllForScreenReader() {
    for (BaseOfText* text : std::as_const(LiveTexts())) text->NameForScreenReader();
}

void BaseOfText::NameForScreenReader() {
    if (!ScreenReader::IsListening() || !isComponentComplete()) return;
    QQmlContext* context = qmlContext(this);
    QQmlProperty role(this, "Accessible.role", context);
    QQmlProperty name(this, "Accessible.name", context);
    if (role.read().toInt() != QAccessible::StaticText) role.write(int(QAccessible::StaticText));
    if (name.read().toString() != Text()) name.write(Text());
}

void BaseOfText::Changed() {
    const bool wasFilling = std::exchange(fillsBox, wrap && shrink);
    // An unset weight follows `bold`, and those who read it hear of it.
    const int wasWeight = std::exchange(shownWeight, Weight());
    Style();
    if (fillsBox != wasFilling) Q_EMIT fillsBoxChanged();
    if (shownWeight != wasWeight) Q_EMIT weightChanged();
}

void BaseOfText::SetWeight(int value) {
    if (weight == value) return;
    weight = value;
    shownWeight = Weight();
    Style();
    Q_EMIT weightChanged();
}

void BaseOfText::SetLineHeightMode(int mode) {
    if (lineHeightMode == mode) return;
    lineHeightMode = mode;
    Style();
    Q_EMIT lineHeightModeChanged();
}

void BaseOfText::SetLineHeight(double height) {
    if (lineHeight == height) return;
    lineHeight = height;
    Style();
    Q_EMIT lineHeightChanged();
}

void BaseOfText::classBegin() {
    LocalizationText::classBegin();
    // Set before the template's own settings, which take their place.
    if (const std::optional<ThemeLetters> theme = LettersOfTheTheme(qmlContext(this))) {
        SetColor(theme->color);
        SetFontSize(theme->size);
    }
}

void BaseOfText::componentComplete() {
    for (QQuickItem* child : childItems()) {
        if (child->inherits("QQuickText")) letters = child;
    }
    if (!letters) {
        WarnOfTemplate(this, "a text needs a Text for its letters");
    } else {
        // A Text reads tags by itself unless told otherwise; outside text must be shown as it stands.
        letters->setProperty("textFormat", lettersFormat);
        if (const std::optional<ThemeLetters> theme = LettersOfTheTheme(qmlContext(this))) {
            QFont font = letters->property("font").value<QFont>();
            font.setFamily(theme->family);
            letters->setProperty("font", font);
            letters->setProperty("styleColor", theme->shade);
        }
        // Words with pictures in them may take their size later, when the pictures come.
        connect(letters, &QQuickItem::implicitWidthChanged, this, &BaseOfText::Measure);
        connect(letters, &QQuickItem::implicitHeightChanged, this, [this] {
            Place();
            Measure();
        });
        Style();
    }
    // The words come last, when the letters know how to draw them.
    LocalizationText::componentComplete();
    ShowWords();
}

void BaseOfText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LocalizationText::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Place();
}

void BaseOfText::Put(const char* name, const QVariant& value) {
    if (letters->property(name) != value) letters->setProperty(name, value);
}

void BaseOfText::Style() {
    if (!letters) return;
    QFont font = letters->property("font").value<QFont>();
    font.setPixelSize(fontSizeValue());
    font.setWeight(QFont::Weight(Weight()));
    Put("font", font);
    Put("color", colorValue());
    Put("style", raised ? raisedStyle : normalStyle);
    Put("lineHeightMode", lineHeightMode);
    Put("lineHeight", lineHeight);
    Put("horizontalAlignment", align);
    Put("verticalAlignment", verticalAlign);
    Put("wrapMode", wrap ? wrapAnywhereAtWords : noWrap);
    if (maxLines > 0) {
        Put("maximumLineCount", maxLines);
    } else {
        const QMetaObject* type = letters->metaObject();
        type->property(type->indexOfProperty("maximumLineCount")).reset(letters);
    }
    Put("elide", wrap && !shrink && maxLines == 0 ? elideNone : elideRight);
    Put("fontSizeMode", FillsBox() ? fit : shrink ? horizontalFit : fixedSize);
    Put("minimumPixelSize", std::max(14, int(fontSizeValue() * 0.66)));
    Place();
    Measure();
}

void BaseOfText::ShowWords() {
    if (!letters || !isComponentComplete()) return;
    const QString shown = property("shownText").toString();
    const int format = property("shownFormat").toInt();
    // Outside text must never meet a format that reads tags, so the words leave before the format changes.
    if (format != lettersFormat) {
        Put("text", QString());
        Put("textFormat", format);
        lettersFormat = format;
    }
    Put("text", shown);
    Place();
    Measure();
    NameForScreenReader();
}

void BaseOfText::Place() {
    if (!letters || isPlacing) return;
    // Placing the letters changes their size, which asks to place them again.
    isPlacing = true;
    if (balanced && wrap && lettersFormat == Qt::PlainText) {
        letters->setWidth(
            BalancedWidth(letters->property("text").toString(), letters->property("font").value<QFont>(), width()));
    } else {
        letters->setWidth(width());
    }
    if (FillsBox()) {
        letters->setHeight(height());
    } else {
        letters->resetHeight();
    }
    const double share = verticalAlign == Qt::AlignTop ? 0 : verticalAlign == Qt::AlignBottom ? 1 : 0.5;
    // Lato's capitals sit a little high in their line.
    letters->setY((height() - letters->height()) * share + fontSizeValue() * 0.04);
    const double across = align == Qt::AlignHCenter ? 0.5 : align == Qt::AlignRight ? 1 : 0;
    letters->setX((width() - letters->width()) * across);
    isPlacing = false;
}

void BaseOfText::Measure() {
    if (!letters) return;
    setImplicitWidth(std::ceil(letters->implicitWidth()));
    setImplicitHeight(FillsBox() ? fontSizeValue() * 2.5 : std::ceil(letters->implicitHeight()));
}

}  // namespace tessel
