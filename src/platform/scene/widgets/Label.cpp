#include "platform/scene/widgets/Label.h"

#include <QQuickWindow>
#include <QTextLayout>

#include <cmath>

#include "platform/scene/Stage.h"

namespace tessel {
namespace {

/// How many lines a plain text takes at `width`, wrapped as a QML Text wraps it.
int LinesAt(const QString& text, const QFont& font, double width) {
    // A layout takes a line feed for a space; the Text breaks its line there, as at a line separator.
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

const QString heldTextRoutine = "ShowHeldText";

}  // namespace

Label::Label(QQuickItem* parent) : SceneNode(parent) {}

void Label::OnFontSizeChanged() {
    // Tags take their sizes from the font's.
    if (HasTags()) AnnounceShown();
    OnLooksChanged();
}

void Label::AnnounceShown() {
    Q_EMIT shownChanged();
    OnShownChanged();
}

void Label::Show(const QString& shown, bool asMarkup) {
    if (shown == content && asMarkup == isMarkup) return;
    // A countdown under a screen that hides the whole window would draw a frame a second that nobody sees. Only a
    // text that keeps its format waits, so that a format never meets a text it was not made for.
    if (FormatOf(shown, asMarkup) == ShownFormat() && IsBeneathCover()) {
        content = shown;
        isMarkup = asMarkup;
        isShownLate = true;
        Stage::Current().OnCoverChanged.AddListener(this, &Label::ShowWhenUncovered);
        WatchWhileHeld();
        Q_EMIT textChanged();
        return;
    }
    // The Text takes its text and its format one after the other, so outside text must never meet the old format.
    if (HasTags()) {
        content.clear();
        AnnounceShown();
    }
    content = shown;
    isMarkup = asMarkup;
    isShownLate = false;
    AnnounceShown();
    Q_EMIT textChanged();
}

void Label::OnActivated() {
    WatchWhileHeld();
}

void Label::WatchWhileHeld() {
    if (!isShownLate) return;
    StopCoroutine(heldTextRoutine);
    StartCoroutine(ShowOnceUncovered(), heldTextRoutine);
}

// A cover that slides or shrinks away, or a screen raised above it, uncovers the label while the covers stay the same.
Routine Label::ShowOnceUncovered() {
    while (isShownLate) {
        co_await NextFrame();
        ShowWhenUncovered();
    }
}

void Label::ShowWhenUncovered() {
    if (!isShownLate || IsBeneathCover()) return;
    isShownLate = false;
    Stage::Current().OnCoverChanged.RemoveListener(this, &Label::ShowWhenUncovered);
    AnnounceShown();
}

bool Label::IsBeneathCover() const {
    if (!Stage::Exists() || !window()) return false;
    // A text beyond the window's edges, which a list may scroll in or a panel slide in at any frame, is shown at once.
    const QRectF area = DrawnArea();
    return area.intersects(QRectF(QPointF(), window()->size())) && Stage::Current().IsCovered(*this, area);
}

QRectF Label::DrawnArea() const {
    // A text's own rectangle is its laid-out letters, which may be far narrower than the label's box, or reach past it.
    QRectF area;
    for (QQuickItem* child : findChildren<QQuickItem*>()) {
        if (!child->inherits("QQuickText")) continue;
        const QRectF letters = child->mapRectToScene(child->boundingRect());
        area |= letters.adjusted(-letters.height(), 0, letters.height(), 0);
    }
    return area.isEmpty() ? mapRectToScene(boundingRect()) : area;
}

int Label::FormatOf(const QString& shown, bool asMarkup) {
    constexpr int styledText = 4;  // Text.StyledText has no public C++ name.
    const Markup markup{shown};
    if (!asMarkup || !markup.HasTags()) return Qt::PlainText;
    return markup.NeedsRichText() ? int(Qt::RichText) : styledText;
}

double Label::BalancedWidth(const QString& shown, const QFont& font, double room) const {
    if (room <= 0 || shown.trimmed().isEmpty()) return room;
    const int lines = LinesAt(shown, font, room);
    if (lines < 2) return room;
    double fits = room;
    double wraps = room / lines;
    while (fits - wraps > 0.5) {
        const double middle = (fits + wraps) / 2;
        (LinesAt(shown, font, middle) == lines ? fits : wraps) = middle;
    }
    // A point to spare, as the Text measures its own lines.
    return std::min(room, std::ceil(fits) + 1);
}

}  // namespace tessel
