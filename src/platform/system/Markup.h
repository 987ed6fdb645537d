#pragma once

#include <QString>

namespace tessel {

/// Someone else's text for the inside of a larger one: its direction is shut inside it, with its own overrides,
/// embeddings and isolates closed, so that nothing it holds reaches past its end. The marks added are invisible.
QString Isolated(const QString& text);

/// Text that the app wrote itself, whose tags count: <b>, <i>, <color=red|#RRGGBB|#RRGGBBAA>, <size=30> and
/// <sprite name="Hearts">. Anything else, a stray "<" included, is shown as it stands.
struct Markup {
    QString text;

    /// Makes outside text safe to place inside markup. The result looks the same in a plain label.
    static QString Escape(const QString& plain);
    /// Text that our own server wrote for a reader, such as what a new version brings: its <b>, <i> and <color>
    /// show, each closed within it, so that it cannot restyle the words around it. Other tags are left out.
    static Markup FromServer(const QString& text);

    bool HasTags() const;
    /// Whether Qt's light StyledText cannot draw it.
    bool NeedsRichText() const;
    /// The one conversion to Qt's text formats. Sprites are drawn `fontSize` high.
    QString ToHtml(int fontSize) const;
    /// What a reader sees, without tags and sprites.
    QString ToPlain() const;
};

}  // namespace tessel
