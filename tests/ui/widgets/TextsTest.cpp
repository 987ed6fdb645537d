#include <QAccessible>
#include <QQmlExpression>
#include "platform/scene/widgets/Label.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

using TextsTest = WidgetTest;

TEST_F(TextsTest, AKitTextWeighsLittleMoreThanItsWordsAndLetters) {
    // A screen keeps thousands of texts. What the kit adds to the words it looks up and the letters that draw them is
    // the settings of its letters, not a binding for each of those settings, nor its screen reader's name, which it
    // takes only once one listens.
    const QString place = "y: index % 20 * 30; width: 200; height: 30; key: 'OK'";
    const double parts = Weigh("LocalizationText { " + place + "; Text { text: parent.shownText } }");
    for (const QString& text : {"BodyText { " + place + " }", "CaptionText { " + place + "; wrap: true }",
                                "HeadingText { " + place + "; raised: true }"}) {
        const double weight = Weigh(text);
        EXPECT_LT(weight, parts + 4000) << qPrintable(text) << " weighs " << weight << " bytes, its parts " << parts;
    }
}

TEST_F(TextsTest, TheLettersDrawInTheThemesFontAndShade) {
    // A kit text gives itself the theme's colour and size of running text, and its letters the theme's font and the
    // shade beneath raised letters, once, rather than through a binding of each in every text.
    auto* text = Load<Label>("HeadingText { width: 200; height: 30; text: 'Play'; raised: true }");
    DrawOnce();
    const QQuickItem* letters = text->findChild<QQuickItem*>();
    ASSERT_TRUE(letters);
    const QObject* theme = QQmlExpression(qmlContext(text), nullptr, "Theme").evaluate().value<QObject*>();
    ASSERT_TRUE(theme);
    EXPECT_EQ(letters->property("font").value<QFont>().family(), theme->property("fontFamily").toString());
    EXPECT_EQ(letters->property("styleColor").value<QColor>(), theme->property("dim").value<QColor>());
    EXPECT_EQ(letters->property("font").value<QFont>().hintingPreference(), QFont::PreferNoHinting);

    // A text starts with running text's colour and size, and a kind of text or its template says otherwise.
    const struct {
        QString qml;
        QString color, size;
    } kinds[] = {{"BodyText {}", "text", "bodySize"},
                 {"CaptionText {}", "textMuted", "captionSize"},
                 {"BodyText { color: Theme.coral; fontSize: 30 }", "coral", ""}};
    for (const auto& [qml, color, size] : kinds) {
        auto* kind = Load<Label>(qml);
        EXPECT_EQ(kind->colorValue(), theme->property(qPrintable(color)).value<QColor>()) << qPrintable(qml);
        EXPECT_EQ(kind->fontSizeValue(), size.isEmpty() ? 30 : theme->property(qPrintable(size)).toInt())
            << qPrintable(qml);
    }
}

TEST_F(TextsTest, AScreenReaderHearsAKitTextsWordsOnlyOnceItListens) {
    // Thousands of texts each carried their role and words for a screen reader that is seldom there; they now take
    // them when one starts to listen, and keep them up to date while it does.
    auto* before = Load<Label>("BodyText { width: 200; height: 30; key: 'OK' }");
    DrawOnce();
    const auto heard = [](QQuickItem* text) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(text);
        return reader ? std::pair(reader->role(), reader->text(QAccessible::Name))
                      : std::pair(QAccessible::NoRole, QString());
    };
    EXPECT_NE(heard(before).first, QAccessible::StaticText);
    QAccessible::setActive(true);
    EXPECT_EQ(heard(before), std::pair(QAccessible::StaticText, before->Text()));
    auto* after = Load<Label>("CaptionText { width: 200; height: 30; text: 'Made while it listens' }");
    DrawOnce();
    EXPECT_EQ(heard(after), std::pair(QAccessible::StaticText, QString("Made while it listens")));
    after->SetText("Changed while it listens");
    EXPECT_EQ(heard(after).second, "Changed while it listens");
    QAccessible::setActive(false);
}

TEST_F(TextsTest, SettingsGivenLaterLookAsThoughGivenAtOnce) {
    // Each text is made twice: with its settings, and plain, to be given them afterwards; both must draw alike.
    const QStringList settings = {
        "wrap: true; text: 'A sentence long enough to wrap in this narrow box'",
        "wrap: true; balanced: true; align: Text.AlignHCenter; text: 'A sentence long enough to wrap in this narrow "
        "box'",
        "shrink: true; text: 'A heading far too long to fit on one line'",
        "wrap: true; shrink: true; text: 'Words that fill the whole box, smaller where they must fit'",
        "wrap: true; maxLines: 1; text: 'Only one line of a sentence that would take two'",
        "bold: true; raised: true; color: Theme.textGold; fontSize: 30; text: 'Raised'",
        "weight: Font.Normal; verticalAlign: Text.AlignTop; align: Text.AlignRight; text: 'Top right'",
        "wrap: true; lineHeight: 1.6; text: 'Lines set further apart than usual'",
    };
    const QString place = "x: 40; y: 40; width: 240; height: 90";
    for (const QString& given : settings) {
        auto* atOnce = Load("BodyText { " + place + "; " + given + " }");
        DrawOnce();
        const QRect area = atOnce->mapRectToScene(atOnce->boundingRect()).toAlignedRect();
        const QImage wanted = Grab().copy(area);
        atOnce->setVisible(false);
        // It also tells what it reads of the label's own settings, as a template that follows them would.
        auto* later = Load("BodyText { " + place + "; property int seenWeight: weight }");
        DrawOnce();
        for (const QString& setting : given.split("; ")) {
            QQmlExpression change(qmlContext(later), later,
                                  setting.section(": ", 0, 0) + " = " + setting.section(": ", 1));
            change.evaluate();
            EXPECT_FALSE(change.hasError()) << qPrintable(change.error().toString());
        }
        DrawOnce();
        EXPECT_EQ(later->property("seenWeight"), atOnce->property("weight")) << qPrintable(given);
        EXPECT_EQ(later->property("fillsBox"), atOnce->property("fillsBox")) << qPrintable(given);
        EXPECT_EQ(later->implicitWidth(), atOnce->implicitWidth()) << qPrintable(given);
        EXPECT_EQ(later->implicitHeight(), atOnce->implicitHeight()) << qPrintable(given);
        EXPECT_EQ(Grab().copy(area), wanted) << qPrintable(given);
        atOnce->deleteLater();
        later->deleteLater();
    }
}

TEST_F(TextsTest, OutsideWordsShowAsTheyStandAndTheAppsOwnTagsAsMarkup) {
    // A player's name that looks like markup is read as it stands; the app's own tags style the words.
    auto* name = Load<Label>("BodyText { width: 300; height: 40 }");
    name->SetText("<b>Ali</b> & <font color='red'>Veli</font>");
    auto* styled = Load<Label>("BodyText { y: 50; width: 300; height: 40 }");
    styled->SetMarkup("<b>Ali</b> Veli");
    DrawOnce();
    const auto letters = [](const Label* label) { return label->findChild<QQuickItem*>(); };
    EXPECT_EQ(letters(name)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(letters(name)->property("text").toString(), "<b>Ali</b> & <font color='red'>Veli</font>");
    EXPECT_NE(letters(styled)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_GT(letters(name)->implicitWidth(), letters(styled)->implicitWidth() * 2);
}

}  // namespace
}  // namespace tessel
