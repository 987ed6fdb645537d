#include "platform/scene/widgets/Label.h"

#include <QQuickWindow>

#include "platform/scene/Stage.h"

namespace tessel {

Label::Label(QQuickItem* parent) : SceneNode(parent) {
    connect(this, &Label::fontSizeChanged, this, [this] {
        if (HasTags()) Q_EMIT shownChanged();
    });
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
        Q_EMIT textChanged();
        return;
    }
    // The Text takes its text and its format one after the other, so outside text must never meet the old format.
    if (HasTags()) {
        content.clear();
        Q_EMIT shownChanged();
    }
    content = shown;
    isMarkup = asMarkup;
    isShownLate = false;
    Q_EMIT shownChanged();
    Q_EMIT textChanged();
}

void Label::ShowWhenUncovered() {
    if (!isShownLate || IsBeneathCover()) return;
    isShownLate = false;
    Stage::Current().OnCoverChanged.RemoveListener(this, &Label::ShowWhenUncovered);
    Q_EMIT shownChanged();
}

bool Label::IsBeneathCover() const {
    if (!Stage::Exists() || !window()) return false;
    // Only a change of cover would show a held text again, so a text beyond the window's edges, which a list may
    // scroll in or a panel slide in at any frame, is shown at once.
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

}  // namespace tessel
