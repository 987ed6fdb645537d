/*
 * Loads QML sheets into a window and checks how the kit's controls, popup and SVG art behave and
 * draw, by sending mouse and key events and reading back items and pixels. Show fills the sheet
 * that Tap then searches, so it has to come first. The stage's frames are stepped by hand, through
 * Settle or directly, which lets a test look at an animation halfway. Photograph also saves
 * pictures when there is a gallery to put them in.
 */
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QFontInfo>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include "app/localization/Localization.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Slider.h"
#include "platform/scene/widgets/Sprite.h"
#include "platform/scene/widgets/Toggle.h"
#include "support/Gallery.h"
#include "support/LogLines.h"

namespace tessel {
namespace {

/// Shows the sheets that lie beside this file. Any warning, such as a binding loop or missing art, fails the test.
class Kit : public testing::Test {
protected:
    void SetUp() override {
        window.resize(1280, 720);
        window.show();
        Localization::Init();
        Settle();
        // The sheets speak the app's words in the language of the pictures.
        Localization::SetLanguageCode(qEnvironmentVariable("TESSEL_LANGUAGE", "turkish"));
        Settle();
    }

    // The lines are joined before the check so that a failure prints them all together.
    void TearDown() override { EXPECT_THAT(warnings.Take().join('\n').toStdString(), testing::IsEmpty()); }

    // The sheet is found from the place of the test program, two directories up, and not from the
    // working directory, so moving the build output breaks this path. The component belongs to the
    // window.
    QQuickItem* Show(const QString& name) {
        const QString file = QCoreApplication::applicationDirPath() + "/../../tests/ui/kit/" + name + ".qml";
        sheet = Instantiate(new QQmlComponent(&stage.Engine(), file, &window), stage.Layer("Default"));
        Settle();
        return sheet;
    }

    // Six frames of 0.05 add 0.3 to the stage's time, enough for a switch to finish its slide.
    // Pending events are handled before each frame so that the step already sees their effects.
    void Settle() {
        for (int frame = 0; frame < 6; ++frame) {
            QCoreApplication::processEvents();
            stage.Frames().Step(0.05);
        }
    }

    // The capture is taken even without a gallery, so a warning logged while drawing still fails
    // the test.
    void Photograph(const QString& name) {
        Settle();
        const QImage picture = stage.Capture();
        if (const std::optional<QDir> gallery = Gallery()) picture.save(gallery->filePath(name + ".png"));
    }

    // The events go to the window and not to the control, so Qt Quick decides what lies on top at
    // that point. A covered control therefore gets nothing, which the popup test relies on.
    // sendEvent returns after delivery, so callers can read the control's new state at once.
    template <class Control>
    Control* Tap(const char* name) {
        auto* control = Require(sheet->findChild<Control*>(name), name);
        const QPointF point = control->mapToScene(control->boundingRect().center());
        QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&window, &release);
        return control;
    }

    // The order of these members matters: the log is there before the window and the stage are
    // built, and the stage, which refers to the window, is destroyed before it.
    LogLines warnings;
    QQuickWindow window;
    Stage stage{window};
    // Null until Show has run.
    QQuickItem* sheet = nullptr;
};

// Returns names relative to the art folder without their four-character ending, so "emoji/x.svg"
// would become "emoji/x".
QStringList SpritesIn(const QStringList& groups) {
    const QDir art(":/assets/art");
    QStringList names;
    for (const QString& group : groups) {
        for (QDirIterator files(art.filePath(group), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            names.append(art.relativeFilePath(files.next()).chopped(4));
        }
    }
    // Sorts by folder, then by number, then by name, as the directory iterator promises no order.
    // Files 2 and 10 come in that order, where plain text would put 10 first. A name that is not a
    // number counts as 0 and so comes before 1, in alphabetical order among its like.
    std::ranges::sort(names, {}, [](const QString& name) {
        const QString file = name.section('/', -1);
        return std::tuple(name.section('/', 0, -2), file.toInt(), file);
    });
    return names;
}

TEST_F(Kit, ControlsTakeTouches) {
    Show("ControlSheet");
    Photograph("kit-controls");
    // QFontInfo tells the family that was really matched, so a font that failed to load shows up
    // here under its substitute's name.
    EXPECT_EQ(QFontInfo(QFont("Lato")).family(), "Lato");

    EXPECT_FALSE(Tap<Toggle>("Switch")->IsOn());
    EXPECT_NEAR(Tap<Slider>("Slider")->Value(), 0.5, 0.01);
    // An item gets active focus, and with it the keys, only in a window that has focus, so this
    // comes before the tap on the field.
    window.requestActivate();
    Settle();
    const InputField* field = Tap<InputField>("Field");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {}, "a");
    QCoreApplication::sendEvent(&window, &key);
    EXPECT_EQ(field->Text(), "a");

    // A picture that is drawn anew must stay in its place.
    const QPoint paper = field->mapToScene({field->width() - 20, field->height() / 2}).toPoint();
    // The scene position is used directly as a pixel position, which holds only while the capture
    // has one pixel for each scene unit.
    EXPECT_EQ(stage.Capture().pixelColor(paper), QColor("#F7F0DF"));

    // Nothing is asserted about the narrow layout; the picture and the check for warnings are its
    // test.
    window.resize(928, 640);
    Photograph("kit-controls-narrow");
}

// A switch that a screen sets as it opens is drawn at rest in its first frame; one that the player flips slides.
TEST_F(Kit, ASwitchSlidesOnlyWhenThePlayerFlipsIt) {
    Show("ControlSheet");
    auto* toggle = Require(sheet->findChild<Toggle*>("Switch"), "Switch");
    QQuickItem* knob = nullptr;
    // QML adds a suffix of its own to the class names of its types, so only the beginning can be
    // compared.
    for (QQuickItem* item : toggle->findChildren<QQuickItem*>()) {
        if (QString(item->metaObject()->className()).startsWith("Knob")) knob = item;
    }
    ASSERT_NE(knob, nullptr);
    const qreal on = knob->x();
    toggle->SetIsOnWithoutNotify(false);
    // Read with no frame in between, so a knob that slid here would still be near its old place.
    const qreal off = knob->x();
    EXPECT_LT(off, on - 30);

    EXPECT_TRUE(Tap<Toggle>("Switch")->IsOn());
    QCoreApplication::processEvents();
    // One short step must catch the knob between its two ends; a longer one could let the slide
    // finish and prove nothing.
    stage.Frames().Step(0.03);
    EXPECT_GT(knob->x(), off + 1);
    EXPECT_LT(knob->x(), on - 1);
    Settle();
    EXPECT_DOUBLE_EQ(knob->x(), on);
}

TEST_F(Kit, APopupCoversTheScreenAndWrapsItsText) {
    Show("PopupSheet");
    Photograph("kit-popup");

    int clicks = 0;
    // Back lies under the popup's dimmer, so its listener must never run, while Close must hear
    // its one tap.
    sheet->findChild<Button*>("Back")->OnClick.AddListener(sheet,
                                                           [&] { ADD_FAILURE() << "The dimmer let a tap through"; });
    sheet->findChild<Button*>("Close")->OnClick.AddListener(sheet, [&] { ++clicks; });
    Tap<Button>("Back");
    Tap<Button>("Close");
    EXPECT_EQ(clicks, 1);

    auto* wrapped = sheet->findChild<Label*>("Wrapped");
    const QString twoLines = wrapped->Text();
    wrapped->SetText("Kısa");
    EXPECT_LT(wrapped->height(), 30);
    EXPECT_LT(wrapped->width(), 60);
    // The short word has shrunk the label to less than 60 wide. The long text must not wrap within
    // that leftover width, or it would take more than its two lines, about 50 high.
    wrapped->SetText(twoLines);
    EXPECT_NEAR(wrapped->height(), 50, 5);
}

TEST_F(Kit, AllArtDraws) {
    // Each inner list fills one sheet and gives one picture, named after the last part of its
    // first group: "packs/iznik" gives "art-iznik". Two lists with the same first group would
    // overwrite each other's picture.
    const QList<QStringList> pages = {{"icons"},
                                      {"items", "suits", "effects", "wheel"},
                                      {"packs/classic"},
                                      {"packs/iznik", "packs/midnight"},
                                      {"packs/ivory_tiles", "packs/onyx_tiles"},
                                      {"room", "race"},
                                      {"games"},
                                      {"avatars", "guide", "emoji"},
                                      {"gifts", "reels", "features"},
                                      {"badges", "medals", "team_logos", "zodiac"},
                                      {"horses"}};
    Show("ArtSheet");
    for (const QStringList& groups : pages) {
        const QStringList names = SpritesIn(groups);
        // Without this, a missing folder would pass, as the loop below would have nothing to
        // check.
        EXPECT_FALSE(names.isEmpty());
        for (const QString& name : names) EXPECT_FALSE(Sprite(name).NativeSize().isEmpty()) << qPrintable(name);
        sheet->setProperty("names", names);
        Photograph("art-" + groups.first().section('/', -1));
    }
}

TEST_F(Kit, NoEmojiReachesPastItsFrame) {
    // Each emoji is drawn with room all around its frame: whatever lands there would be cut off in a chat cell.
    const QStringList names = SpritesIn({"emoji"});
    // An exact count, so adding or removing an emoji means changing it here.
    EXPECT_EQ(names.size(), 12);
    for (const QString& name : names) {
        QSvgRenderer renderer(":/assets/art/" + name + ".svg");
        const QRectF frame = renderer.viewBoxF();
        // The view box grows by half a frame on each side and the image is four frames wide. For a
        // frame of 100 by 100 at the origin the box runs from -50 to 150 and the image is 400
        // wide, so a unit takes two pixels and the frame lands on pixels 100 to 299, which is the
        // rectangle called inside.
        renderer.setViewBox(
            frame.adjusted(-frame.width() / 2, -frame.height() / 2, frame.width() / 2, frame.height() / 2));
        QImage drawn(frame.size().toSize() * 4, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        const QRect inside(drawn.width() / 4, drawn.height() / 4, drawn.width() / 2, drawn.height() / 2);
        int outside = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            // Alpha of 8 or less out of 255 is let pass, so a faint smoothed edge does not count
            // as reaching out.
            for (int x = 0; x < drawn.width(); ++x) outside += !inside.contains(x, y) && qAlpha(drawn.pixel(x, y)) > 8;
        }
        EXPECT_EQ(outside, 0) << qPrintable(name);
    }
}

}  // namespace
}  // namespace tessel
