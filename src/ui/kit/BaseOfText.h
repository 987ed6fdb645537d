#pragma once

#include "app/localization/LocalizationText.h"

namespace tessel {

/// A setting of the letters, which they take at once.
#define TEXT_SETTING(Type, name, Setter, initial)                            \
    Q_PROPERTY(Type name READ name##Value WRITE Setter NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                                           \
    Type name##Value() const {                                               \
        return name;                                                         \
    }                                                                        \
    void Setter(Type const& newValue) {                                      \
        if (name == newValue) return;                                        \
        name = newValue;                                                     \
        Changed();                                                           \
        Q_EMIT name##Changed();                                              \
    }                                                                        \
    Type name = initial

/// The kit's texts. It lays out the letters of its template, its one QML Text, from C++: a screen holds thousands of
/// texts, and a binding for each of the letters' settings made every text cost several kilobytes more.
class BaseOfText : public LocalizationText {
    Q_OBJECT
    QML_ELEMENT
    /// The letters' weight; left unset, it follows `bold`.
    Q_PROPERTY(int weight READ Weight WRITE SetWeight NOTIFY weightChanged)
    Q_PROPERTY(bool fillsBox READ FillsBox NOTIFY fillsBoxChanged)
    Q_PROPERTY(int lineHeightMode READ LineHeightMode WRITE SetLineHeightMode NOTIFY lineHeightModeChanged)
    Q_PROPERTY(double lineHeight READ LineHeight WRITE SetLineHeight NOTIFY lineHeightChanged)

public:
    BaseOfText();
    ~BaseOfText() override;

    TEXT_SETTING(bool, wrap, SetWrap, false);
    /// Makes the letters smaller before cutting. Together with `wrap` it needs a height too.
    TEXT_SETTING(bool, shrink, SetShrink, false);
    TEXT_SETTING(int, maxLines, SetMaxLines, 0);
    TEXT_SETTING(bool, bold, SetBold, false);
    /// A dark edge below the letters, for text over pictures.
    TEXT_SETTING(bool, raised, SetRaised, false);
    /// A wrapped plain text narrowed as far as it keeps its number of lines, so that they are about as long and none
    /// leaves a last word alone; it keeps its place within the label's width as its alignment puts it. Text with
    /// markup keeps the label's width.
    TEXT_SETTING(bool, balanced, SetBalanced, false);
    TEXT_SETTING(int, align, SetAlign, Qt::AlignLeft);
    TEXT_SETTING(int, verticalAlign, SetVerticalAlign, Qt::AlignVCenter);

    int Weight() const { return weight.value_or(bold ? QFont::Black : QFont::DemiBold); }
    void SetWeight(int value);
    bool FillsBox() const { return fillsBox; }
    int LineHeightMode() const { return lineHeightMode; }
    void SetLineHeightMode(int mode);
    double LineHeight() const { return lineHeight; }
    void SetLineHeight(double height);

Q_SIGNALS:
    void weightChanged();
    void fillsBoxChanged();
    void lineHeightModeChanged();
    void lineHeightChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void OnLooksChanged() override { Style(); }
    void OnShownChanged() override { ShowWords(); }

private:
    /// Gives the letters every setting, and places them.
    void Style();
    /// After a setting changed: the box's fill follows `wrap` and `shrink`.
    void Changed();
    void ShowWords();
    void Place();
    void Measure();
    void Put(const char* name, const QVariant& value);
    /// Gives a screen reader its role and words, while one listens: the attached object that carries them costs
    /// every text a few kilobytes, so it is made only then, as Qt's own Text does.
    void NameForScreenReader();
    static void NameAllForScreenReader();

    QQuickItem* letters = nullptr;
    std::optional<int> weight;
    int lineHeightMode = 0;
    double lineHeight = 1.2;
    int lettersFormat = Qt::PlainText;
    bool fillsBox = false;
    int shownWeight = QFont::DemiBold;
    bool isPlacing = false;
};

}  // namespace tessel
