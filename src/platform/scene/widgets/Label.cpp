#include "platform/scene/widgets/Label.h"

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
    if (FormatOf(shown, asMarkup) == ShownFormat() && Stage::Exists() &&
        Stage::Current().IsCovered(*this, DrawnArea())) {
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
    if (!isShownLate || Stage::Current().IsCovered(*this, DrawnArea())) return;
    isShownLate = false;
    Stage::Current().OnCoverChanged.RemoveListener(this, &Label::ShowWhenUncovered);
    Q_EMIT shownChanged();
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
