#include "platform/scene/widgets/Label.h"

namespace tessel {

Label::Label(QQuickItem* parent) : SceneNode(parent) {
    connect(this, &Label::fontSizeChanged, this, [this] {
        if (HasTags()) Q_EMIT shownChanged();
    });
}

void Label::Show(const QString& shown, bool asMarkup) {
    if (shown == content && asMarkup == isMarkup) return;
    // The Text takes its text and its format one after the other, so outside text must never meet the old format.
    if (HasTags()) {
        content.clear();
        Q_EMIT shownChanged();
    }
    content = shown;
    isMarkup = asMarkup;
    Q_EMIT shownChanged();
    Q_EMIT textChanged();
}

int Label::ShownFormat() const {
    constexpr int styledText = 4;  // Text.StyledText has no public C++ name.
    if (!HasTags()) return Qt::PlainText;
    return Markup{content}.NeedsRichText() ? int(Qt::RichText) : styledText;
}

}  // namespace tessel
