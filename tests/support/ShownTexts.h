#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "support/Driver.h"

namespace tessel {

/// A label as a player reads it: its letters' height in pixels of a window 720 high, and whether it is cut short.
struct ShownText {
    QString text;
    double pixels = 0;
    bool isCut = false;
};

/// The labels among `items` that lie inside `area`, with the size that fitting, scaling and the screen give them.
inline std::vector<ShownText> ShownTextsIn(const QList<QQuickItem*>& items, const QQuickItem* area) {
    // Text.FixedSize; the other modes fit the letters to the label.
    constexpr int fixedSize = 0;
    const double pixelsPerUnit = Stage::Current().CanvasScale() * 720 / Stage::Current().ScreenSize().y();
    const QRectF inside = Scene::CanvasBounds(area);
    std::vector<ShownText> shown;
    for (const QQuickItem* label : items) {
        if (!label->inherits("QQuickText")) continue;
        const QString text = label->property("text").toString();
        const QRectF bounds = Scene::CanvasBounds(label);
        if (text.trimmed().isEmpty() || label->height() <= 0 || !inside.intersects(bounds)) continue;
        double size = label->property("font").value<QFont>().pixelSize();
        // A label that fits its width shrinks its letters down to a floor before it cuts them.
        if (label->property("fontSizeMode").toInt() != fixedSize && label->implicitWidth() > label->width()) {
            size = std::max(label->property("minimumPixelSize").toDouble(),
                            size * label->width() / label->implicitWidth());
        }
        shown.push_back(
            {text, size * bounds.height() / label->height() * pixelsPerUnit, label->property("truncated").toBool()});
    }
    return shown;
}

/// The letters that the visible labels inside `root` draw, in drawing order, empty ones left out. A label that lies
/// beneath a cover may hold back the text it was given, so this is what the player reads rather than what was set.
inline QStringList DrawnTexts(const Driver& driver, QQuickItem* root) {
    QStringList drawn;
    for (const Label* label : driver.All<Label>(root)) {
        for (const QQuickItem* letters : label->childItems()) {
            if (!letters->inherits("QQuickText")) continue;
            const QString text = letters->property("text").toString();
            const bool isPlain = letters->property("textFormat").toInt() == Qt::PlainText;
            const QString read = isPlain ? text : QTextDocumentFragment::fromHtml(text).toPlainText();
            if (!read.trimmed().isEmpty()) drawn.append(read);
            break;
        }
    }
    return drawn;
}

/// The labels in view that still draw another text than they were last given, though no cover hides them: words that
/// the player should read and does not, each as "drawn -> given".
inline QStringList HeldBackTexts(const Driver& driver) {
    QStringList held;
    for (const Label* label : driver.All<Label>()) {
        if (Stage::Current().IsCovered(*label, label->DrawnArea())) continue;
        const QString given = label->property("shownText").toString();
        for (const QQuickItem* letters : label->childItems()) {
            if (!letters->inherits("QQuickText")) continue;
            const QString drawn = letters->property("text").toString();
            if (drawn != given) held.append(drawn + " -> " + given);
            break;
        }
    }
    return held;
}

/// The screens that players hold, from 4:3 over 3:2 and 16:9 to 20:9.
inline const QList<QSize> everyShape{{960, 720}, {1080, 720}, {1280, 720}, {1600, 720}};

/// Checks that every label of the control reads at `smallest` pixels or more and is whole, in every shape. The window
/// takes its own shape again afterwards, and what follows it comes to rest.
inline void ExpectReadableInEveryShape(Driver& driver, const QString& path, double smallest = 14) {
    const QSize own = driver.Window().size();
    for (const QSize shape : everyShape) {
        driver.Resize(shape);
        driver.Advance(0.1);
        const QQuickItem* area = driver.WaitFor(path);
        const std::vector<ShownText> texts = ShownTextsIn(driver.All<QQuickItem>(driver.WaitFor(path)), area);
        EXPECT_FALSE(texts.empty()) << path.toStdString();
        for (const ShownText& text : texts) {
            const std::string where =
                QString("\"%1\" at %2x%3").arg(text.text).arg(shape.width()).arg(shape.height()).toStdString();
            EXPECT_GE(text.pixels, smallest) << where;
            EXPECT_FALSE(text.isCut) << where;
        }
    }
    driver.Resize(own);
    driver.SettleAfterResize();
}

/// Where a label draws its letters: a title that spans its bar fills only part of it.
inline QRectF LettersOf(const QQuickItem* label) {
    const QRectF bounds = Scene::CanvasBounds(label);
    for (const QQuickItem* letters : label->childItems()) {
        const QVariant drawn = letters->property("contentWidth");
        if (!drawn.isValid() || label->width() <= 0) continue;
        const double width = std::min(bounds.width(), drawn.toDouble() * bounds.width() / label->width());
        const int align = letters->property("effectiveHorizontalAlignment").toInt();
        const double share = (align & Qt::AlignRight) ? 1 : (align & Qt::AlignHCenter) ? 0.5 : 0;
        return {bounds.left() + (bounds.width() - width) * share, bounds.top(), width, bounds.height()};
    }
    return bounds;
}

/// Where a label's lines draw: the width of its letters, the height of their lines.
inline QRectF LinesOf(const QQuickItem* label) {
    QRectF letters = LettersOf(label);
    for (const QQuickItem* lines : label->childItems()) {
        if (!lines->inherits("QQuickText")) continue;
        const QRectF box = Scene::CanvasBounds(lines);
        letters.setTop(box.top());
        letters.setBottom(box.bottom());
    }
    return letters;
}

/// How far apart the darkest and the lightest pixels of a label's box are in `drawn`, a grab of its window, as a ratio
/// of their luminances: the letters against what lies behind them.
inline double ContrastOf(const QImage& drawn, const QQuickItem* label) {
    const double pixels = drawn.width() / double(label->window()->width());
    const QRectF bounds = label->mapRectToScene(QRectF(0, 0, label->implicitWidth(), label->height()));
    const QRect area = QRectF(bounds.topLeft() * pixels, bounds.size() * pixels).toAlignedRect() & drawn.rect();
    const auto luminance = [](QColor color) {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    double darkest = 1, lightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double shade = luminance(drawn.pixelColor(x, y));
            darkest = std::min(darkest, shade);
            lightest = std::max(lightest, shade);
        }
    }
    return (lightest + 0.05) / (darkest + 0.05);
}

/// What the notice that shows says, when its plate shows without it: its letters have no room there, or still draw
/// an older text. None while no notice shows, or while it reads whole.
inline std::optional<QString> BareNotice(const Driver& driver) {
    const auto* label = qobject_cast<const Label*>(driver.Find("toast/toastText"));
    if (!label) return std::nullopt;
    const QRectF plate = Scene::CanvasBounds(driver.Find("toast"));
    for (const QQuickItem* letters : label->childItems()) {
        if (!letters->inherits("QQuickText")) continue;
        const bool isDrawn = !label->Text().isEmpty() && letters->property("contentWidth").toDouble() > 0 &&
                             letters->property("text") == label->property("shownText") &&
                             (LettersOf(label) & plate).width() > 0;
        return isDrawn ? std::nullopt : std::optional(label->Text());
    }
    return label->Text();
}

/// Checks that the notice that shows draws its text and lies over none of the letters of `text`, which shows inside
/// `path`: a title stays readable under it.
inline void ExpectNoticeLeavesReadable(Driver& driver, const QString& path, const QString& text) {
    const QRectF notice = Scene::CanvasBounds(driver.WaitFor("toast"));
    EXPECT_EQ(BareNotice(driver), std::nullopt) << "a bare notice over " << path.toStdString();
    int found = 0;
    for (const Label* label : driver.All<Label>(driver.WaitFor(path))) {
        if (label->Text() != text) continue;
        ++found;
        EXPECT_FALSE(notice.intersects(LettersOf(label))) << text.toStdString();
    }
    EXPECT_GT(found, 0) << text.toStdString() << " in " << path.toStdString();
}

/// Checks that the notice that shows lies clear of the control at `path`, as of a popup's close button beside the
/// title that the notice rests by.
inline void ExpectNoticeClearOf(Driver& driver, const QString& path) {
    const QRectF notice = Scene::CanvasBounds(driver.WaitFor("toast"));
    EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(driver.WaitFor(path)))) << path.toStdString();
}

/// Checks that the notice that shows lies over none of the letters, controls and pictures that show inside `path`, as a
/// popup's title, emblems and close button and every line of its page.
inline void ExpectNoticeOverNothingOf(Driver& driver, const QString& path) {
    const QRectF notice = Scene::CanvasBounds(driver.WaitFor("toast"));
    QQuickItem* area = driver.WaitFor(path);
    const auto isShown = [](const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (!item->isVisible() || item->opacity() <= 0) return false;
        }
        return true;
    };
    for (const Label* label : driver.All<Label>(area)) {
        if (!isShown(label) || label->Text().trimmed().isEmpty()) continue;
        EXPECT_FALSE(notice.intersects(LettersOf(label))) << label->Text().toStdString();
    }
    for (QQuickItem* item : driver.All<QQuickItem>(area)) {
        // A plate is the ground that the rest stands on, which the notice may cover.
        const bool isControl = qobject_cast<const Button*>(item) ||
                               (qobject_cast<const Picture*>(item) && !item->inherits("tessel::Plate"));
        if (!isControl || !isShown(item)) continue;
        EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(item)))
            << path.toStdString() << "/" << item->objectName().toStdString();
    }
}

/// The lines into which `text` breaks in `font` at `width`, as a plain text wraps it.
inline QStringList WrapAt(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

/// The lines into which a plain text's letters break at their width now.
inline QStringList WrappedLines(const QQuickItem* label) {
    const QQuickItem* letters = label->findChild<QQuickItem*>();
    if (!letters) return {};
    return WrapAt(letters->property("text").toString(), letters->property("font").value<QFont>(), letters->width());
}

/// Checks that the notice that shows breaks its lines only between words, so that a name joined by no-break spaces
/// stays on one line.
inline void ExpectNoticeKeepsItsWords(Driver& driver) {
    const QQuickItem* label = driver.WaitFor("toast/toastText");
    const QStringList lines = WrappedLines(label);
    EXPECT_FALSE(lines.isEmpty());
    const QString text = label->findChild<QQuickItem*>()->property("text").toString();
    for (const QString& word : text.split(QRegularExpression("[ \\n]"), Qt::SkipEmptyParts)) {
        const auto holds = [&](const QString& line) { return line.split(' ').contains(word); };
        EXPECT_TRUE(std::ranges::any_of(lines, holds))
            << word.toStdString() << " in " << lines.join(" / ").toStdString();
    }
}

/// Checks that the notice that shows takes no more than `most` lines, as the width of its place allows, and leaves no
/// last word alone on its line.
inline void ExpectNoticeInFewLines(Driver& driver, int most) {
    const QStringList lines = WrappedLines(driver.WaitFor("toast/toastText"));
    const std::string shown = lines.join(" / ").toStdString();
    EXPECT_LE(lines.size(), most) << shown;
    if (lines.size() > 1) {
        EXPECT_GT(lines.back().split(' ', Qt::SkipEmptyParts).size(), 1) << shown;
    }
}

/// Checks that the text at `path` reads on one line in every shape. The window takes its own shape again afterwards,
/// and what follows it comes to rest.
inline void ExpectOneLineInEveryShape(Driver& driver, const QString& path) {
    const QSize own = driver.Window().size();
    for (const QSize shape : everyShape) {
        driver.Resize(shape);
        driver.Advance(0.1);
        const QList<QQuickItem*> parts = driver.Find(path)->findChildren<QQuickItem*>();
        const auto letters =
            std::ranges::find_if(parts, [](const QQuickItem* part) { return part->property("lineCount").isValid(); });
        ASSERT_NE(letters, parts.end()) << path.toStdString();
        EXPECT_EQ((*letters)->property("lineCount").toInt(), 1) << path.toStdString() << " at " << shape.width();
    }
    driver.Resize(own);
    driver.SettleAfterResize();
}

/// The lines of each of a plain text's own lines, as its letters wrap them at their width now.
inline QList<QStringList> WrappedParagraphs(const QQuickItem* label) {
    const QQuickItem* letters = label->findChild<QQuickItem*>();
    if (!letters) return {};
    const QFont font = letters->property("font").value<QFont>();
    QList<QStringList> paragraphs;
    for (const QString& paragraph : letters->property("text").toString().split('\n'))
        paragraphs.append(WrapAt(paragraph, font, letters->width()));
    return paragraphs;
}

/// Checks that the wrapped text at `path` leaves no last word alone on its line in any shape, nor at the end of any of
/// its own lines that wraps. The window takes its own shape again afterwards, and what follows it comes to rest.
inline void ExpectNoWordLeftAloneInEveryShape(Driver& driver, const QString& path) {
    const QSize own = driver.Window().size();
    for (const QSize shape : everyShape) {
        driver.Resize(shape);
        driver.Advance(0.1);
        const QList<QStringList> paragraphs = WrappedParagraphs(driver.WaitFor(path));
        EXPECT_FALSE(paragraphs.isEmpty()) << path.toStdString();
        for (const QStringList& lines : paragraphs) {
            if (lines.size() > 1) {
                EXPECT_GT(lines.back().split(' ', Qt::SkipEmptyParts).size(), 1)
                    << shape.width() << ": " << lines.join(" / ").toStdString();
            }
        }
    }
    driver.Resize(own);
    driver.SettleAfterResize();
}

}  // namespace tessel
