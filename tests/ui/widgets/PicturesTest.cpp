#include <malloc.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <numbers>
#include <ranges>

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/AssetCatalogue.h"
#include "platform/system/Heap.h"
#include "support/TinyWebServer.h"
#include "ui/kit/Plate.h"
#include "ui/pictures/Photo.h"
#include "ui/sprites/UICommonSprites.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

using testing::ElementsAre;

/// The largest difference of any channel between two pictures of one size.
int Difference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return largest;
}

/// A picture of one pixel in the mean colour of `image`, so that a blurred drawing compares with a sharp one.
QImage MeanOf(const QImage& image) {
    double red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            alpha += qAlpha(pixel);
        }
    }
    const double count = std::max(double(image.width()) * image.height(), 1.0);
    QImage mean(1, 1, QImage::Format_ARGB32);
    mean.setPixel(0, 0, qRgba(int(red / count), int(green / count), int(blue / count), int(alpha / count)));
    return mean;
}

QByteArray Encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

class PicturesTest : public WidgetTest {
protected:
    GifImage* NewImage(const QString& settings = {}) {
        auto* image = Load<GifImage>("GifImagePrefab { width: 120; height: 120; " + settings + " }");
        image->OnDownloadComplete.AddListener(this, [this](bool isSuccess) { results.append(isSuccess); });
        return image;
    }

    bool Outcome() {
        WaitFor([this] { return !results.isEmpty(); }, "the load's end");
        return results.takeFirst();
    }

    /// What the window shows of `item` and of `reach` units around it.
    QImage Shown(const QQuickItem* item, double reach = 0) {
        const QRectF area = item->boundingRect().adjusted(-reach, -reach, reach, reach);
        return Grab().copy(item->mapRectToScene(area).toAlignedRect());
    }

    /// Window pixels per canvas unit.
    static double Unit() {
        return Stage::Current().Canvas()->mapToScene({1, 0}).x() - Stage::Current().Canvas()->mapToScene({0, 0}).x();
    }

    /// The heap's blocks in use, those with pages of their own included.
    static qint64 InUse() {
        const struct mallinfo2 heap = mallinfo2();
        return qint64(heap.uordblks + heap.hblkhd);
    }

    /// Places the item near `place`, with its corner on a whole pixel of the window.
    static void OnWholePixel(QQuickItem* item, QPointF place) {
        const QPointF corner = item->parentItem()->mapToScene(place);
        item->setPosition(place - (corner - QPointF(std::floor(corner.x()), std::floor(corner.y()))) / Unit());
    }

    /// Draws four large drawings of over 2 MB each, which push out everything that the 8 MB of the large sprites'
    /// cache held before and leave it more than a megabyte free. Widths from `width` on keep their keys apart from
    /// those of any call before.
    static void PushOutEverySprite(int width) {
        for (int wider = 0; wider < 4; ++wider) Sprite("room/backdrop_night").Render(QSize(width + wider, 340));
    }

    TinyWebServer web;
    QList<bool> results;
};

TEST_F(PicturesTest, APictureAndAPlateWeighLittleMoreThanAnItem) {
    // Screens keep thousands of pictures and plates. Each acts on a change of its own looks from its setters: a
    // connection to a signal of its own made every copy hold a table of all the signals of its class.
    const QString place = "y: index % 20 * 30; width: 40; height: 24";
    const double item = Weigh("Item { " + place + " }");
    // A plate also holds its drawing's node in the window, which a picture without art does not.
    const struct {
        QString qml;
        double most;
    } pictures[] = {{"Picture { " + place + "; color: 'red'; cornerRadius: 4 }", 1500},
                    {"Plate { " + place + "; radius: 6; color: 'red'; bottomColor: 'blue'; shadowSize: 2 }", 7000}};
    for (const auto& [picture, most] : pictures) {
        const double weight = Weigh(picture);
        EXPECT_LT(weight, item + most) << qPrintable(picture) << " weighs " << weight << " bytes, an item " << item;
    }
}

TEST_F(PicturesTest, AWidePlateDrawnFromItsEndsLooksAsIfDrawnWhole) {
    // A plate that is tiled by its own size, shadow and all, is drawn whole. Both start on a whole pixel.
    const QString look =
        "width: 620; height: 92; radius: 26; color: Theme.brass; bottomColor: Theme.coral; "
        "edgeColor: Theme.ivory; edgeWidth: 3; sheen: true; shadowSize: 10; x: 42; y: ";
    auto* fromEnds = Load<Plate>("Plate { " + look + "38 }");
    auto* whole = Load<Plate>("Plate { tileSize: Qt.size(640, 112); " + look + "238 }");
    for (Plate* plate : {fromEnds, whole}) {
        const QPointF corner = plate->mapToScene({-10, -6});
        const double unit = plate->mapToScene({1, 1}).x() - plate->mapToScene({0, 0}).x();
        plate->setPosition(plate->position() -
                           (corner - QPointF(std::floor(corner.x()), std::floor(corner.y()))) / unit);
    }
    Draw();
    const QImage shown = Shown(fromEnds, 16);
    EXPECT_LE(Difference(shown, Shown(whole, 16)), 2);
    const QRgb background = shown.pixel(0, 0);
    EXPECT_NE(shown.pixel(shown.width() / 2, shown.height() / 2), background);
}

TEST_F(PicturesTest, AWidePlateThatLiesOrEndsBetweenTwoPixelsShowsItsRowsAsDrawnWhole) {
    // A plate's middle is one column stretched along the row. Shown from a whole pixel at the rows it was drawn with,
    // it is copied rather than filtered, and looks as the plate drawn whole at that pixel, which is copied too.
    struct Case {
        const char* what;
        double pixelsDown;
        double height;
    };
    const Case cases[] = {
        {"halfway into a pixel", 0.5, 92},
        {"a third into a pixel", 1.0 / 3, 92},
        {"a height that ends between two pixels", 0, 91.3},
        {"both", 0.7, 87.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString look = QString(
                                 "width: 620; height: %1; radius: 26; color: Theme.brass; bottomColor: Theme.coral; "
                                 "edgeColor: Theme.ivory; edgeWidth: 3; sheen: true; shadowSize: 10; x: 42")
                                 .arg(c.height);
        auto* fromEnds = Load<Plate>("Plate { y: 40; " + look + " }");
        auto* whole =
            Load<Plate>(QString("Plate { y: 300; tileSize: Qt.size(640, %1); %2 }").arg(c.height + 20).arg(look));
        for (Plate* plate : {fromEnds, whole}) {
            const double unit = plate->mapToScene({1, 1}).x() - plate->mapToScene({0, 0}).x();
            const QPointF corner = plate->mapToScene({-10, -6});
            const QPointF past(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()) - c.pixelsDown);
            plate->setPosition(plate->position() - past / unit);
        }
        Draw();
        const QImage shown = Shown(fromEnds, 16);
        EXPECT_LE(Difference(shown, Shown(whole, 16).copy({QPoint(), shown.size()})), 2);
        fromEnds->setVisible(false);
        whole->setVisible(false);
    }
}

TEST_F(PicturesTest, APlateWhoseEndMeetsItsMiddleHalfwayIntoAPixelLeavesNoColumnOfItUndrawn) {
    // A whole-pixel start and a width that ends halfway into a pixel, as the lobby's game chooser has at 4:3: its
    // right end then begins halfway into a pixel too. There a unit is a pixel, which draws an end without scaling it.
    Resize({960, 720});
    auto* plate = Load<Plate>("Panel { x: 14; y: 146; height: 452 / 3; variant: \"coral\"; shadowed: false }");
    plate->setWidth(225.5);
    Draw();
    // Across the middle of the plate, between its edges, every pixel has the plate's colour.
    const QImage shown = Shown(plate);
    const QRgb body = shown.pixel(shown.width() / 2, shown.height() / 2);
    int undrawn = 0;
    for (int x = 4; x < shown.width() - 4; ++x) undrawn += shown.pixel(x, shown.height() / 2) != body;
    EXPECT_EQ(undrawn, 0);
}

TEST_F(PicturesTest, APlateWhoseHolderIsScaledOrMovedAfterItDrewLooksAtRestAsOneDrawnThere) {
    // Qt draws a holder that is scaled or moved again without asking what lies beneath it to draw: a panel that a
    // tween grows from small, a popup that opens by a QML animation, a list that comes to rest between two pixels.
    const QString panel = "Panel { width: 300; height: 92; radius: 26; variant: 'coral' }";
    const double unit =
        Stage::Current().Canvas()->mapToScene({1, 0}).x() - Stage::Current().Canvas()->mapToScene({0, 0}).x();
    struct Case {
        const char* what;
        QString holder;
        std::function<void(QQuickItem*)> change;
    };
    const Case cases[] = {
        {"grown from small by a tween", "scale: 0.05", [](QQuickItem* holder) { Tweens::Scale(holder, 1, 0.3f); }},
        {"opened by a QML animation", "NumberAnimation on scale { from: 0.9; to: 1; duration: 180 }", {}},
        {"moved by half a pixel", "", [unit](QQuickItem* holder) { holder->setX(holder->x() + 0.5 / unit); }},
    };
    double left = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* holder = Load(QString("Item { y: 40; width: 300; height: 92\n%1\n%2 }").arg(c.holder, panel));
        // At rest the plate begins on a whole pixel, but for the move.
        const QPointF corner = holder->parentItem()->mapToScene({left, 40});
        holder->setPosition(QPointF(left, 40) -
                            (corner - QPointF(std::floor(corner.x()), std::floor(corner.y()))) / unit);
        left += 370;
        auto* plate = holder->findChild<Plate*>();
        Draw();
        if (c.change) c.change(holder);
        Advance(0.5);
        ASSERT_EQ(holder->scale(), 1);

        auto* drawnThere = Load<Plate>(panel);
        drawnThere->setPosition(drawnThere->parentItem()->mapFromScene(plate->mapToScene({0, 0}) + QPointF(0, 150)));
        Draw();
        EXPECT_LE(Difference(Shown(plate, 12), Shown(drawnThere, 12)), 2);
    }
}

TEST_F(PicturesTest, APictureWhoseSizeEndsBetweenTwoPixelsShowsItsDrawingPixelForPixel) {
    // A drawing is made in whole pixels, a picture's size in units rarely comes to them: 100.5 units are 113.1 pixels
    // of a window 720 high and 100.5 of one 960 wide. Stretched by that fraction, every pixel of it would be filtered
    // again at every repaint of the window beneath a moving card, the table's felt at each step of a deal. Whole,
    // cropped or tiled, it is copied.
    const QSizeF size(100.5, 82.5);
    ASSERT_NE(std::fmod(size.width() * Unit(), 1.0), 0);
    struct Case {
        const char* what;
        QString settings;
        QSize drawn;
    };
    const QSize drawn = (size * Unit()).toSize();
    const Case cases[] = {
        {"whole", "preserveAspect: false", drawn},
        {"cropped", "crop: true", {}},
        {"tiled", "tileSize: Qt.size(100.5, 82.5)", drawn},
    };
    double left = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* picture = Load<Picture>(
            QString("Picture { width: 100.5; height: 82.5; source: 'room/backdrop_walnut'; %1 }").arg(c.settings));
        OnWholePixel(picture, {left, 60});
        left += 130;
        Draw();
        const Sprite art("room/backdrop_walnut");
        const QSize whole = c.drawn.isEmpty()
                                ? (art.NativeSize().scaled(size, Qt::KeepAspectRatioByExpanding) * Unit()).toSize()
                                : c.drawn;
        const QImage image = art.Render(whole).convertToFormat(QImage::Format_ARGB32);
        // The last pixels that the picture reaches only partly show what lies beneath it.
        const QImage shown = Shown(picture)
                                 .copy({{0, 0}, (size * Unit()).toSize().boundedTo(image.size())})
                                 .convertToFormat(QImage::Format_ARGB32);
        // A crop's middle may begin at the pixel before or after the halfway one.
        const QPoint middle((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2);
        int closest = 255;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                closest = std::min(closest, Difference(shown, image.copy({middle + QPoint(dx, dy), shown.size()})));
        }
        EXPECT_EQ(closest, 0);
    }
}

TEST_F(PicturesTest, APictureWhoseHolderRestsScaledUpLooksAsOneDrawnAtTheSizeItShows) {
    // The reward grid rests at 1.4 and a won scratch spot at 1.08, after an animation of their scale.
    struct Case {
        const char* what;
        QString shown;
        QSizeF size;
        QString holder;
        std::function<void(QQuickItem*)> change;
        double rest;
    };
    const Case cases[] = {
        {"a picture laid out at 1.4", "Picture { source: 'items/chest_gold' }", {120, 90}, "scale: 1.4", {}, 1.4},
        {"a plate that a tween grows to 1.4",
         "Plate { radius: 26 * %1; color: Theme.brass; bottomColor: Theme.coral; edgeColor: Theme.ivory; "
         "edgeWidth: 3 * %1 }",
         {200, 72},
         "",
         [](QQuickItem* holder) { Tweens::Scale(holder, 1.4f, 0.3f); },
         1.4},
        {"a spot that a QML animation brings down to 1.08",
         "Picture { source: 'scratch/spot' }",
         {136, 136},
         "NumberAnimation on scale { from: 1.2; to: 1.08; duration: 400 }",
         {},
         1.08},
    };
    double left = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Its lengths, at that many times their size.
        const auto sized = [&](double times) {
            return QString(c.shown)
                .replace("%1", QString::number(times))
                .replace("{",
                         QString("{ width: %1; height: %2; ").arg(c.size.width() * times).arg(c.size.height() * times));
        };
        auto* holder = Load(QString("Item { transformOrigin: Item.TopLeft; width: %1; height: %2\n%3\n%4 }")
                                .arg(c.size.width())
                                .arg(c.size.height())
                                .arg(c.holder, sized(1)));
        OnWholePixel(holder, {left, 20});
        auto* picture = holder->findChild<Picture*>();
        Draw();
        const qint64 drawnFirst = picture->HeldTextureBytes();
        if (c.change) c.change(holder);
        // While the scale moves, Qt stretches what was drawn first.
        for (int frame = 0; frame < 8; ++frame) {
            Step();
            Draw();
            EXPECT_EQ(picture->HeldTextureBytes(), drawnFirst) << "drawn again while its scale moves";
        }
        Advance(0.5);
        ASSERT_NEAR(holder->scale(), c.rest, 1e-6);

        auto* drawnThere = Load<Picture>(sized(c.rest));
        OnWholePixel(drawnThere, {left, 400});
        left += c.size.width() * c.rest + 20;
        // The frame in which the scale came to rest asks for one more, as a window draws them.
        FramesDrawnOver(0.1);
        EXPECT_EQ(picture->HeldTextureBytes(), drawnThere->HeldTextureBytes());
        EXPECT_LE(Difference(Shown(picture), Shown(drawnThere)), 8);
    }
}

// A window steps some 60 times a second, and a clip of 30 frames leaves what it scales as it is at every other step,
// where the window still draws when something else moves. That pause is no rest: the picture keeps what it drew while
// the clip runs, as Qt stretches it, and draws once more, at the size that it shows, once the scale holds.
TEST_F(PicturesTest, APictureThatAClipOfItsOwnRateScalesKeepsItsDrawingBetweenTheClipsMoves) {
    for (const bool isDrawnAtEveryStep : {false, true}) {
        SCOPED_TRACE(isDrawnAtEveryStep ? "drawn at every step, as while something else moves" : "drawn when it moves");
        auto* holder = Load(R"(Item { width: 300; height: 300
            Picture { id: art; objectName: "art"; x: 100; y: 100; width: 100; height: 100; source: 'items/chest_gold' }
            ClipAnimator { objectName: "pulse"; defaultClip: "pulse"
                Clip { name: "pulse"; seconds: 1; loop: true; framesPerSecond: 30
                    Track { target: art; name: "scale"; values: [1, 1.3, 1] } } } })");
        auto* art = holder->findChild<Picture*>("art");
        auto* pulse = holder->findChild<ClipAnimator*>("pulse");
        Draw();
        const int drawn = art->Drawings();
        const qint64 drawnFirst = art->HeldTextureBytes();
        // A quarter into the loop, where the scale is far from where it began.
        constexpr double step = 1.0 / 60;
        if (isDrawnAtEveryStep) {
            for (int steps = 0; steps < 75; ++steps) {
                Step(step);
                Draw();
                ASSERT_EQ(art->Drawings(), drawn) << "drawn again at step " << steps;
            }
        } else {
            EXPECT_GE(FramesDrawnOver(1.25, step), 37);
            EXPECT_EQ(art->Drawings(), drawn) << "drawn again while the clip runs";
        }
        ASSERT_GT(art->scale(), 1.1);
        pulse->SetSpeed(0);
        FramesDrawnOver(0.2, step);
        EXPECT_EQ(art->Drawings(), drawn + 1);
        EXPECT_GT(art->HeldTextureBytes(), drawnFirst) << "drawn at the size that it shows once the scale holds";
        holder->deleteLater();
        Step();
    }
}

TEST_F(PicturesTest, APopupThatPopsInAgainAndAgainKeepsNoNewDrawingForAnyOpening) {
    // The window draws when asked, also twice between two steps of the frame loop, where no animation has moved: a
    // popup's panel that overshoots on its way in seemed to rest there, drew at that passing scale, and the plates'
    // cache kept that drawing under a key that no later opening meets, a few more with every opening.
    auto* holder = Load(
        "Item { id: holder; visible: false; width: 300; height: 92\n"
        "NumberAnimation on scale { running: holder.visible; from: 0.9; to: 1; duration: 180; easing.type: "
        "Easing.OutBack }\n"
        "Panel { width: 300; height: 92; radius: 26; variant: 'coral' } }");
    OnWholePixel(holder, {20, 40});
    auto* plate = holder->findChild<Plate*>();
    auto* drawnAtRest = Load<Plate>("Panel { width: 300; height: 92; radius: 26; variant: 'coral' }");
    drawnAtRest->setPosition(drawnAtRest->parentItem()->mapFromScene(plate->mapToScene({0, 0}) + QPointF(0, 150)));
    Draw();
    std::optional<int> plates;
    // Frames come as the machine's clock gives them, so each opening meets other moments of the animation.
    for (const double frame : {1.0 / 60, 1.0 / 55, 1.0 / 67, 1.0 / 50, 1.0 / 62, 1.0 / 58}) {
        SCOPED_TRACE(frame);
        holder->setVisible(true);
        for (double passed = 0; passed < 0.4; passed += frame) {
            Step(frame);
            Draw();
            Draw();
        }
        ASSERT_EQ(holder->scale(), 1);
        EXPECT_EQ(plate->HeldTextureBytes(), drawnAtRest->HeldTextureBytes());
        EXPECT_LE(Difference(Shown(plate, 12), Shown(drawnAtRest, 12)), 2);
        holder->setVisible(false);
        Draw();
        if (!plates) plates = Heap::WeightOf("plates").entries;
        EXPECT_EQ(Heap::WeightOf("plates").entries, *plates) << "drawings kept for moments of the opening";
    }
}

TEST_F(PicturesTest, APopupComesInWithItsPlatesAsDrawnInEveryFrame) {
    // The frame that a player waits for is a popup's first. Grown in from 0.9, the panel's plates met no whole pixel of
    // the window and were filtered in every frame of the way, at the cost of most of that frame's painting. Risen into
    // place, each frame shows a row as the same row drawn at rest in the same panel lying where it lies then.
    const QString row =
        "Panel { objectName: 'Row'; x: 30; y: 60; width: 160; height: 92; radius: 26; variant: 'coral' }";
    auto* popup = Load("PopupFrame { visible: false; panelWidth: 300; panelHeight: 300; " + row + " }");
    auto* shownRow = popup->findChild<Plate*>("Row");
    auto* panel = qvariant_cast<QQuickItem*>(popup->property("panel"));
    auto* atRest = Load("Panel { width: 300; height: 300; radius: 22; " + row + " }");
    auto* restingRow = atRest->findChild<Plate*>("Row");
    restingRow->setPosition(shownRow->mapToItem(panel, {0, 0}));
    popup->setVisible(true);
    QList<double> heights;
    for (int frame = 0; frame < 14; ++frame) {
        SCOPED_TRACE(frame);
        Draw();
        // The panel at rest lies as far into a pixel as the popup's panel lies now, whole pixels to its left.
        const QPointF corner = panel->mapToScene({0, 0});
        const double aside = std::ceil(panel->mapToScene({panel->width(), 0}).x() - corner.x()) + 16;
        atRest->setPosition(atRest->parentItem()->mapFromScene(corner - QPointF(aside, 0)));
        Draw();
        const QImage shown = Shown(shownRow, 8);
        const QImage drawnAtRest = Shown(restingRow, 8);
        ASSERT_EQ(shown.size(), drawnAtRest.size());
        EXPECT_LE(Difference(shown, drawnAtRest), 2);
        heights.append(corner.y());
        Step(1.0 / 60);
    }
    // It does come in: from below, to where it rests.
    EXPECT_GT(heights.first(), heights.last() + 8);
    EXPECT_EQ(heights[heights.size() - 2], heights.last());
}

TEST_F(PicturesTest, AHiddenPictureKeepsItsPixelsAndShowsThemAgainWithoutDrawing) {
    // The cropped backdrop shows the middle of its drawing, as a cut-out with the slightest rounding does, but for
    // the cut-out's rounding to whole pixels.
    auto* backdrop = Load<Picture>("Picture { width: 400; height: 500; source: 'room/backdrop_night'; crop: true }");
    const auto* rounded = Load<Picture>(
        "Picture { x: 520; width: 400; height: 500; source: 'room/backdrop_night'; crop: true; cornerRadius: 0.01 }");
    Draw();
    const QImage before = Shown(backdrop);
    EXPECT_LE(Difference(before.copy(2, 2, 440, 558), Shown(rounded).copy(2, 2, 440, 558)), 16);
    const qint64 held = backdrop->HeldTextureBytes();
    const int drawn = backdrop->Drawings();

    backdrop->setVisible(false);
    Draw();
    EXPECT_GT(Difference(before, Shown(backdrop)), 16);
    EXPECT_EQ(backdrop->HeldTextureBytes(), held);
    backdrop->setVisible(true);
    Draw();
    EXPECT_EQ(Difference(before, Shown(backdrop)), 0);
    EXPECT_EQ(backdrop->Drawings(), drawn) << "shown again, it shows what it kept";

    // A small one too, hidden with the item that holds it, as a kept screen's pictures are.
    auto* screen = Load<QQuickItem>("Item { y: 520; Picture { width: 48; height: 48; source: 'icons/bell' } }");
    auto* icon = screen->findChild<Picture*>();
    Draw();
    const QImage iconBefore = Shown(icon);
    const int iconDrawn = icon->Drawings();
    screen->setVisible(false);
    Draw();
    EXPECT_GT(icon->HeldTextureBytes(), 0);
    screen->setVisible(true);
    Draw();
    EXPECT_EQ(Difference(iconBefore, Shown(icon)), 0);
    EXPECT_EQ(icon->Drawings(), iconDrawn);
}

TEST_F(PicturesTest, HiddenPicturesKeepWithinABudgetAndThoseShownLeastRecentlyGiveTheirPixelsBackFirst) {
    // Four equal pictures side by side, each drawn sharp enough to hold about three tenths of the budget. The
    // pictures that earlier tests hid may still be kept: these push them out first.
    constexpr double share = 0.3;
    auto* probe = Load<Picture>("Picture { width: 100; height: 100; source: 'icons/bell'; preserveAspect: false }");
    Draw();
    const double resolution =
        std::sqrt(double(Picture::HiddenBudgetBytes()) * share / double(probe->HeldTextureBytes()));
    delete probe;
    QList<Picture*> pictures;
    for (int at = 0; at < 4; ++at) {
        pictures.append(Load<Picture>(QString("Picture { x: %1; width: 100; height: 100; source: 'icons/bell'; "
                                              "preserveAspect: false; resolution: %2 }")
                                          .arg(at * 110)
                                          .arg(resolution)));
    }
    Draw();
    const QImage shown = Shown(pictures[1]);
    for (const Picture* picture : pictures)
        ASSERT_NEAR(double(picture->HeldTextureBytes()) / double(Picture::HiddenBudgetBytes()), share, 0.03);
    const auto drawings = [&] {
        QList<int> counts;
        for (const Picture* picture : pictures) counts.append(picture->Drawings());
        return counts;
    };
    const QList<int> drawn = drawings();

    for (int at = 0; at < 3; ++at) {
        pictures[at]->setVisible(false);
        Draw();
    }
    for (int at = 0; at < 3; ++at) EXPECT_GT(pictures[at]->HeldTextureBytes(), 0) << "the picture hidden " << at;
    // The first shows again as it was and hides again: now it is the one shown last.
    pictures[0]->setVisible(true);
    Draw();
    EXPECT_EQ(drawings(), drawn) << "a kept picture shows what it kept";
    pictures[0]->setVisible(false);
    Draw();

    // One more hidden is over the budget: the second, shown least recently, gives its pixels back.
    pictures[3]->setVisible(false);
    Draw();
    EXPECT_EQ(pictures[1]->HeldTextureBytes(), 0);
    for (const int at : {0, 2, 3}) EXPECT_GT(pictures[at]->HeldTextureBytes(), 0) << "the picture hidden " << at;
    EXPECT_LE(Picture::KeptHiddenBytes(), Picture::HiddenBudgetBytes());
    EXPECT_GE(Picture::KeptHiddenBytes(), pictures[0]->HeldTextureBytes() * 3);

    // Shown again, it draws anew, and looks the same.
    pictures[1]->setVisible(true);
    Draw();
    EXPECT_EQ(pictures[1]->Drawings(), drawn[1] + 1);
    EXPECT_EQ(Difference(shown, Shown(pictures[1])), 0);
}

TEST_F(PicturesTest, LargeArtThatNoCacheHoldsIsDrawnOnAWorkerAndFillsInWithoutAFlash) {
    // Sizes that no other test draws at, so that no cache holds them. Two pictures ask for the same drawing; a rounded
    // one is cut from its stand-in.
    const QString settings = "width: 411; height: 309; source: 'room/backdrop_walnut'; preserveAspect: false";
    auto* backdrop = Load<Picture>("Picture { " + settings + " }");
    auto* twin = Load<Picture>("Picture { y: 320; " + settings + " }");
    auto* rounded = Load<Picture>("Picture { x: 500; y: 320; cornerRadius: 40; " + settings + " }");
    const auto* icon = Load<Picture>("Picture { x: 440; width: 40; height: 40; source: 'icons/bell' }");
    const auto seen = [this](const QQuickItem* item) {
        return LastFrame().copy(item->mapRectToScene(item->boundingRect()).toAlignedRect());
    };
    const QImage beneath = seen(backdrop);
    DrawOnce();
    for (const Picture* picture : {backdrop, twin, rounded}) EXPECT_TRUE(picture->IsAwaitingArt());
    EXPECT_EQ(Sprite::RenderingOffThread(), 1) << "one drawing for the three, the rounded one cut from it";
    EXPECT_GT(icon->HeldTextureBytes(), 0) << "a small picture draws at once";
    // Meanwhile a stand-in drawn an eighth as large shows the art's colours where it will lie.
    const QImage standIn = seen(backdrop);
    const QImage roundedStandIn = seen(rounded);
    const qint64 standInBytes = backdrop->HeldTextureBytes();
    EXPECT_GT(standInBytes, 0);
    EXPECT_EQ(backdrop->Drawings(), 0);

    // By the next frame the worker has drawn it, and all show it.
    Step();
    DrawOnce();
    for (const Picture* picture : {backdrop, twin, rounded}) EXPECT_FALSE(picture->IsAwaitingArt());
    EXPECT_GT(backdrop->HeldTextureBytes(), standInBytes * 32);
    EXPECT_EQ(backdrop->HeldTextureBytes(), twin->HeldTextureBytes());
    EXPECT_EQ(backdrop->Drawings(), 1);
    const QImage filled = seen(backdrop);
    EXPECT_EQ(Difference(filled, seen(twin)), 0);
    EXPECT_GT(Difference(MeanOf(beneath), MeanOf(filled)), 24) << "the art stands out from what lies beneath";
    EXPECT_LE(Difference(MeanOf(standIn), MeanOf(filled)), 6) << "the stand-in shows what comes";
    EXPECT_LE(Difference(MeanOf(roundedStandIn), MeanOf(seen(rounded))), 6);

    // Drawn at a new size, it shows its earlier pixels stretched there until the new drawing comes: no empty frame.
    const qint64 before = backdrop->HeldTextureBytes();
    backdrop->setSize({433, 327});
    DrawOnce();
    EXPECT_TRUE(backdrop->IsAwaitingArt());
    EXPECT_EQ(backdrop->HeldTextureBytes(), before);
    Step();
    DrawOnce();
    EXPECT_FALSE(backdrop->IsAwaitingArt());
    EXPECT_GT(backdrop->HeldTextureBytes(), before);
}

TEST_F(PicturesTest, AnOpaqueDrawingIsHeldOnceBetweenTheCacheAndThePictureThatShowsIt) {
    // A size that no other test draws at, so that it is drawn here; a backdrop has no see-through pixel.
    const QString settings = "width: 517; height: 389; source: 'room/backdrop_walnut'; preserveAspect: false";
    // What the first drawing of any test makes once (the art's parsed document, the drawing worker, the renderer's
    // own state) is made here first, small, so that only this drawing's pixels are counted.
    Load<Picture>("Picture { width: 131; height: 97; source: 'room/backdrop_walnut'; preserveAspect: false }");
    DrawOnce();
    Step();
    DrawOnce();
    const qint64 before = InUse();
    auto* backdrop = Load<Picture>("Picture { " + settings + " }");
    DrawOnce();
    Step();
    DrawOnce();
    ASSERT_FALSE(backdrop->IsAwaitingArt());
    const qint64 drawing = backdrop->HeldTextureBytes();
    ASSERT_GT(drawing, 512 << 10);
    // Its pixels lie once in memory, shared by the sprites' cache and the window's texture, not copied for the texture.
    EXPECT_LT(InUse() - before, drawing * 3 / 2);

    // Tinted see-through from that opaque drawing, it is see-through.
    const QSize pixels(backdrop->width(), backdrop->height());
    ASSERT_EQ(Sprite("room/backdrop_walnut").Render(pixels).format(), QImage::Format_RGB32);
    const QImage tinted = Sprite("room/backdrop_walnut").Render(pixels, QColor(255, 255, 255, 128));
    EXPECT_NEAR(qAlpha(tinted.pixel(pixels.width() / 2, pixels.height() / 2)), 128, 1);
}

TEST_F(PicturesTest, TheCachesOfDrawingsKeepOnlyWhatCanShowAgain) {
    // The cache is the process's: what the tests before left may fill it, and a new drawing push others out.
    PushOutEverySprite(1700);
    // A tinted picture keeps its tinted drawing alone: the plain one it was made from never shows.
    const int sprites = Heap::WeightOf("sprites").entries;
    auto* glow = Load<Picture>("Picture { width: 313; height: 313; source: 'effects/rays'; color: Theme.brass }");
    Draw();
    EXPECT_EQ(Heap::WeightOf("sprites").entries, sprites + 1);

    // A rounded picture whose drawing the sprites' cache let go, and drew anew, finds its cut-out again.
    auto* rounded = Load<Picture>(
        "Picture { x: 320; width: 300; height: 360; source: 'room/backdrop_walnut'; crop: true; cornerRadius: 24 }");
    Draw();
    const QImage before = Shown(rounded);
    const int cuts = Heap::WeightOf("cuts").entries;
    rounded->setVisible(false);
    glow->setVisible(false);
    Draw();
    PushOutEverySprite(1600);
    rounded->setVisible(true);
    Draw();
    EXPECT_EQ(Heap::WeightOf("cuts").entries, cuts);
    EXPECT_EQ(Difference(before, Shown(rounded)), 0);
}

TEST_F(PicturesTest, WhatWouldCostTheMainThreadToDrawAgainIsFoundAfterLargeArtPassedThroughTheCache) {
    // Large art that nothing shows comes and goes through the sprites' cache. A small drawing is drawn again on the
    // main thread, at the cost of parsing its art, and a drawing that a picture still shows would be drawn twice and
    // held twice: after more than 24 MB of large art, each is still found.
    const QSize iconPixels(53, 53);
    Sprite("icons/bell").Render(iconPixels);
    const QString settings = "width: 377; height: 281; source: 'room/backdrop_wine'; preserveAspect: false";
    auto* shown = Load<Picture>("Picture { " + settings + " }");
    Draw();
    ASSERT_FALSE(shown->IsAwaitingArt());
    for (const int width : {1900, 1910, 1920}) PushOutEverySprite(width);

    EXPECT_TRUE(Sprite("icons/bell").IsRendered(iconPixels)) << "a small drawing is kept apart from large art";
    const qint64 before = InUse();
    auto* twin = Load<Picture>("Picture { y: 290; " + settings + " }");
    DrawOnce();
    EXPECT_FALSE(twin->IsAwaitingArt()) << "the drawing that a picture shows is found";
    EXPECT_EQ(twin->HeldTextureBytes(), shown->HeldTextureBytes());
    EXPECT_LT(InUse() - before, shown->HeldTextureBytes() / 2) << "and shared, not drawn again";
}

// A card flies to a seat turning and shrinking, many at once in a deal: each frame filtered every pixel of every turned
// card anew. Such a picture shows a copy of its drawing made at that turn and size, unturned, and its equals share it.
TEST_F(PicturesTest, APictureThatItsHolderTurnsShowsASharedTurnedCopyAsTheTurnedPictureLooks) {
    const auto turned = [this](double x, double degrees, bool isFlat) {
        auto* holder =
            Load(QString("Item { x: %1; y: 60; width: 120; height: 168; rotation: %2; scale: 0.75\n"
                         "Picture { anchors.fill: parent; source: 'items/chest_gold'; drawsTurnedFlat: %3 } }")
                     .arg(x)
                     .arg(degrees)
                     .arg(isFlat ? "true" : "false"));
        return holder;
    };
    const auto copies = [] { return Heap::WeightOf("turned").entries; };
    const int before = copies();
    QQuickItem* flat = turned(20, 36, true);
    QQuickItem* filtered = turned(260, 36, false);
    Draw();
    EXPECT_EQ(copies(), before + 1);
    // As the filtered picture at that turn, but for where a pixel's edge falls.
    const QImage shownFlat = Shown(flat, 30);
    const QImage shownFiltered = Shown(filtered, 30);
    ASSERT_EQ(shownFlat.size(), shownFiltered.size());
    EXPECT_LE(Difference(MeanOf(shownFlat), MeanOf(shownFiltered)), 1);
    int apart = 0;
    for (int y = 0; y < shownFlat.height(); ++y) {
        for (int x = 0; x < shownFlat.width(); ++x)
            apart += Difference(shownFlat.copy(x, y, 1, 1), shownFiltered.copy(x, y, 1, 1)) > 64;
    }
    EXPECT_LT(apart, shownFlat.width() * shownFlat.height() / 50);

    // Another at the same turn shares the copy, and so does the first turned on by a degree; three more make another.
    turned(500, 36, true);
    Draw();
    EXPECT_EQ(copies(), before + 1);
    flat->setRotation(37);
    Draw();
    EXPECT_EQ(copies(), before + 1);
    flat->setRotation(39);
    Draw();
    EXPECT_EQ(copies(), before + 2);
    // Unturned, it shows its own drawing again, as drawn.
    flat->setRotation(0);
    flat->setScale(1);
    QQuickItem* plain = turned(740, 0, false);
    plain->setScale(1);
    Draw();
    EXPECT_EQ(Difference(Shown(flat), Shown(plain)), 0);
}

TEST_F(PicturesTest, ARadialFillDrawsAFrameOnlyWhenItsRimMovesByAPixel) {
    // A turn's ring as the table's choices show it: 58 units wide, emptying linearly over 15 s, set in every frame.
    Load(R"(Item {
        Picture { id: ring; objectName: "Ring"; width: 58; height: 58; source: "effects/ring"; fill: "Radial" }
        ClipAnimator {
            defaultClip: "anTimer"
            Clip { name: "anTimer"; seconds: 15; Track { target: ring; name: "fillAmount"; values: [1, 0]; ease: "Linear" } }
        }
    })");
    auto* ring = qobject_cast<Picture*>(Find("Ring"));
    const int frames = FramesDrawnOver(3);
    // A fifth of the rim passes in 3 s: one frame for each of its pixels, not one for each of the 90 frames.
    const double rimPixels = std::numbers::pi * Shown(ring).width();
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, rimPixels / 5 + 2);
    EXPECT_LT(frames, 3 / frameSeconds * 0.7);

    // What shows is the ring at its present share, within the pixel of rim not yet redrawn: a change of its tint by
    // one level draws it again exactly.
    const QImage shown = Shown(ring);
    ring->SetColor(QColor(255, 255, 254));
    Draw();
    const QImage exact = Shown(ring);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += std::abs(qGray(shown.pixel(x, y)) - qGray(exact.pixel(x, y))) > 8;
    }
    EXPECT_LE(differing, shown.width()) << "at most the wedge of one pixel of rim";

    // It ends exactly empty.
    FramesDrawnOver(13);
    EXPECT_EQ(ring->fillAmount, 0.f);
    const QImage empty = Shown(ring);
    EXPECT_TRUE(std::ranges::none_of(std::views::iota(0, empty.width() * empty.height()), [&](int at) {
        return qGray(empty.pixel(at % empty.width(), at / empty.width())) > 24;
    }));
}

TEST_F(PicturesTest, DownloadsOnceAtTheShownSizeAndSharesThePicture) {
    web.answer = Encoded({40, 40}, "PNG");
    GifImage* first = NewImage();
    first->SetAssetUrl(web.Url() + "face");
    first->SetAssetUrl(web.Url() + "face");
    EXPECT_TRUE(Outcome());
    Advance(0.8);
    EXPECT_EQ(first->PhotoImage()->Alpha(), 1);

    GifImage* second = NewImage("canCacheImage: false");
    second->SetAssetUrl(web.Url() + "face");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(second->PhotoImage()->ShownSprite(), first->PhotoImage()->ShownSprite());
    ASSERT_EQ(web.heads.size(), 1);
    EXPECT_TRUE(web.heads[0].startsWith("GET /face?width=180&height=180 "));
}

// A run meets hundreds of photo addresses, and a server may send each picture at the largest size kept.
TEST_F(PicturesTest, TheSharedDownloadsKeepTheLatestAndLetTheOldestGo) {
    web.answer = Encoded({1536, 1536}, "PNG");
    GifImage* image = NewImage();
    for (int face = 0; face < 5; ++face) {
        image->SetAssetUrl(web.Url() + QString("face-%1").arg(face));
        EXPECT_TRUE(Outcome());
    }
    EXPECT_EQ(image->PhotoImage()->ShownSprite().Render({1, 1}).pixelColor(0, 0), QColor(Qt::red));
    const qsizetype asked = web.heads.size();
    NewImage()->SetAssetUrl(web.Url() + "face-4");
    EXPECT_TRUE(Outcome());
    EXPECT_EQ(web.heads.size(), asked) << "the latest is shared";
    NewImage()->SetAssetUrl(web.Url() + "face-0");
    EXPECT_TRUE(Outcome());
    EXPECT_EQ(web.heads.size(), asked + 1) << "the oldest was let go";
}

TEST_F(PicturesTest, AnAddressWithAQueryAsksForItsSizeAfterIt) {
    web.answer = Encoded({40, 40}, "PNG");
    NewImage()->SetAssetUrl(web.Url() + "face?id=7");
    EXPECT_TRUE(Outcome());
    ASSERT_EQ(web.heads.size(), 1);
    EXPECT_TRUE(web.heads[0].startsWith("GET /face?id=7&width=180&height=180 ")) << web.heads[0].toStdString();
}

// A player's photo address commonly hands over to a content host.
TEST_F(PicturesTest, APhotoFollowsItsAddressToAContentHost) {
    TinyWebServer contentHost(QHostAddress("127.0.0.2"));
    contentHost.answer = Encoded({40, 40}, "PNG");
    web.status = 302;
    web.extraHeaders = "Location: " + contentHost.Url().toUtf8() + "face.png\r\n";
    NewImage()->SetAssetUrl(web.Url() + "players/7/picture");
    EXPECT_TRUE(Outcome());
    EXPECT_EQ(contentHost.heads.size(), 1);
}

TEST_F(PicturesTest, ABadDownloadIsTriedThreeTimesAndThenLooksFailed) {
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>";
    const std::pair<int, QByteArray> answers[] = {{404, {}},
                                                  {200, "not a picture"},
                                                  {200, svg},
                                                  {200, Encoded({64, 64}, "PNG").chopped(30)},
                                                  {200, Encoded({64, 64}, "JPEG").chopped(30)},
                                                  {200, Encoded({5000, 2}, "PNG")}};
    GifImage* image = NewImage();
    for (const auto& [status, body] : answers) {
        web.status = status;
        web.answer = body;
        web.heads.clear();
        image->SetAssetUrl(web.Url());
        EXPECT_FALSE(IsShown("Failed"));
        EXPECT_FALSE(Outcome()) << body.left(12).toStdString();
        EXPECT_EQ(web.heads.size(), 3);
        EXPECT_TRUE(IsShown("Failed"));
    }
}

TEST_F(PicturesTest, AnAddressReachesOnlyTheArtTheCatalogueAndTheWeb) {
    GifImage* image = NewImage();
    for (const char* address : {"", "RESOURCE_../catalogue/winter/Login", "RESOURCE_nothing", "nothing.bundle",
                                "file:///etc/passwd", "qrc:/assets/art/avatars/1.svg"}) {
        image->SetAssetUrl(address);
        EXPECT_FALSE(Outcome()) << address;
    }
    image->SetAssetUrl("RESOURCE_Team/DefaultTeamEventCupIcon");
    EXPECT_EQ(image->PhotoImage()->ShownSprite().Name(), "items/cup");
    EXPECT_TRUE(results.isEmpty());

    image->Load("emoji/smile.bundle", "emoji");
    EXPECT_TRUE(Outcome());
    image->Load("winter", "GameTable");
    EXPECT_TRUE(Outcome());
    EXPECT_EQ(image->PhotoImage()->ShownSprite().NativeSize(), QSizeF(1160, 580));
}

TEST_F(PicturesTest, AnAnimatedEntryOfTheCataloguePlays) {
    const QByteArray head = "47494638396101000100800000ff00000000ff";
    const auto frame = [](QByteArray pixel) { return "21f904000a0000002c0000000001000100000202" + pixel + "0100"; };
    QTemporaryDir folder;
    QFile file(folder.filePath("blink.gif"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray::fromHex(head + frame("44") + frame("4c") + "3b"));
    file.close();
    AssetCatalogue::AddFolder(folder.path());

    GifImage* image = NewImage();
    image->SetAssetUrl("blink.bundle");
    ASSERT_TRUE(Outcome());
    for (const QColor colour : {Qt::blue, Qt::red}) {
        WaitFor(
            [&] {
                return image->PhotoImage()->ShownSprite().Render({1, 1}).pixelColor(0, 0) == colour;
            },
            "the next frame", 0.3);
    }
}

TEST_F(PicturesTest, OnlyTheAddressThatIsStillWantedArrives) {
    web.answer = Encoded({40, 40}, "PNG");
    GifImage* image = NewImage("photoDestroyTime: 'ON_DISABLE'");
    image->SetAssetUrl(web.Url() + "replaced");
    image->SetAssetUrl(web.Url() + "hidden");
    image->SetActive(false);
    image->SetAssetUrl(web.Url() + "waiting");
    Advance(1);
    EXPECT_TRUE(results.isEmpty());

    image->SetActive(true);
    EXPECT_TRUE(Outcome());
    EXPECT_TRUE(web.heads.last().startsWith("GET /waiting"));
}

TEST_F(PicturesTest, APhotoWeighsWhatItShowsAndMakesItsBadgeOnlyWhenGivenOne) {
    // The screens keep a few hundred photos and most never show a badge, which each carried hidden. A photo's
    // delegate has no index to place it by.
    const QString place = "width: 72; height: 72";
    const double parts = Weigh("Item { " + place +
                               "; AvatarFrame { anchors.fill: parent } Picture { anchors.fill: parent; crop: true } "
                               "Button { anchors.fill: parent; LocalizationText { key: 'WIDGETS.OPEN_PROFILE' } } }");
    const double photo = Weigh("PhotoPrefab { " + place + " }");
    EXPECT_LT(photo, parts + 10000) << "a photo weighs " << photo << " bytes, its parts " << parts;

    auto* shown = Load<Photo>("PhotoPrefab { x: 100; y: 100 }");
    DrawOnce();
    EXPECT_FALSE(shown->Badge());
    shown->SetArgs("RESOURCE_avatars/3", 7, "RESOURCE_badges/vip");
    ASSERT_TRUE(shown->Badge());
    EXPECT_TRUE(shown->Badge()->IsActiveSelf());
    const QList<QQuickItem*> layers = shown->childItems();
    EXPECT_LT(layers.indexOf(shown->Badge()), layers.indexOf(shown->findChild<Button*>()))
        << "the badge lies beneath the tap area";
    EXPECT_GT(shown->Badge()->mapToItem(shown, {0, 0}).x(), 72 / 2) << "in the photo's corner";
    // A pooled bubble's photo makes nothing once it is in use.
    EXPECT_TRUE(Load<Photo>("PhotoPrefab { makesBadgeAtOnce: true }")->Badge());
}

TEST_F(PicturesTest, APhotoCopiesAnotherWithoutABadgeThatWasTakenOff) {
    auto* photo = Load<Photo>("PhotoPrefab {}");
    auto* copy = Load<Photo>("PhotoPrefab {}");
    photo->SetArgs("RESOURCE_avatars/3", 7, "RESOURCE_badges/vip");
    copy->SetArgs(*photo);
    EXPECT_EQ(copy->CurrentSprite().Name(), "avatars/3");
    EXPECT_EQ(copy->DbId(), 7);
    EXPECT_TRUE(copy->Badge()->IsActiveSelf());

    photo->SetArgs("RESOURCE_avatars/4");
    copy->SetArgs(*photo);
    EXPECT_FALSE(copy->Badge()->IsActiveSelf());
}

TEST_F(PicturesTest, TheCommonSpritesAllExist) {
    auto* sprites = Load<UICommonSprites>("UICommonSpritesPrefab {}");
    for (const SpriteEntry* entry : sprites->findChildren<SpriteEntry*>())
        EXPECT_TRUE(Sprite::Exists(entry->sprite)) << entry->sprite.toStdString();
    for (const ChestSprites* chest : sprites->findChildren<ChestSprites*>())
        EXPECT_TRUE(Sprite::Exists(chest->spr)) << chest->spr.toStdString();
    for (const PRODUCT_TYPES type : EnumValues<PRODUCT_TYPES>()) EXPECT_TRUE(sprites->GetProductSprite(type));
    EXPECT_EQ(sprites->GetChestSprite(9, true).Name(), "items/chest_royal");
    EXPECT_EQ(sprites->GetChestSprite(-1, false).Name(), "items/chest_open");
    EXPECT_THROW(sprites->GetGameTypeIcon(GAME_TYPES::OKEY_51), Error);
}

}  // namespace

}  // namespace tessel
