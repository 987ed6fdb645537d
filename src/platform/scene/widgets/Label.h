#pragma once

#include <QColor>
#include <QFont>

#include "platform/scene/SceneNode.h"
#include "platform/system/Markup.h"

namespace tessel {

/// A text. Its template draws `shownText` in `shownFormat` with a QML Text.
class Label : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString shownText READ ShownText NOTIFY shownChanged)
    Q_PROPERTY(int shownFormat READ ShownFormat NOTIFY shownChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);

    /// Where its texts draw their letters, in window points, with room for a longer text beside.
    QRectF DrawnArea() const;

    /// What the player reads, without any tags.
    QString Text() const { return isMarkup ? Markup{content}.ToPlain() : content; }
    /// Shown literally, whatever it holds.
    void SetText(const QString& plain) { Show(plain, false); }
    /// For the app's own markup only: outside text in it must have been escaped.
    void SetMarkup(const QString& markup) { Show(markup, true); }

    /// The narrowest width up to `room` at which `shown`, plain text in `font`, wraps into as many lines as at `room`,
    /// so that its lines are about as long and the last holds no word alone; `room` itself for a single line.
    Q_INVOKABLE double BalancedWidth(const QString& shown, const QFont& font, double room) const;

    SCENE_STATE_THEN(QColor, color, SetColor, OnLooksChanged, Qt::white);
    SCENE_STATE_THEN(int, fontSize, SetFontSize, OnFontSizeChanged, 20);

Q_SIGNALS:
    void textChanged();
    void shownChanged();

protected:
    void OnActivated() override;
    /// After its colour or font size changed.
    virtual void OnLooksChanged() {}
    /// After what it shows, or its format, changed.
    virtual void OnShownChanged() {}

private:
    void OnFontSizeChanged();
    void AnnounceShown();
    void Show(const QString& shown, bool asMarkup);
    void ShowWhenUncovered();
    void WatchWhileHeld();
    Routine ShowOnceUncovered();
    bool IsBeneathCover() const;
    bool HasTags() const { return isMarkup && Markup{content}.HasTags(); }
    QString ShownText() const { return HasTags() ? Markup{content}.ToHtml(fontSize) : Text(); }
    int ShownFormat() const { return FormatOf(content, isMarkup); }
    static int FormatOf(const QString& shown, bool asMarkup);

    QString content;
    bool isMarkup = false;
    bool isShownLate = false;
};

}  // namespace tessel
