#include "app/localization/LocalizationText.h"

#include "app/localization/Localization.h"
#include "app/utils/EngineUtils.h"
#include "app/utils/StringUtils.h"

namespace tessel {
namespace {

/// Changes the case of what is read, leaving tags as they are.
QString OutsideTags(const QString& markup, QString (*change)(const QString&)) {
    static const QRegularExpression tag("</?[a-z][^<>]*>");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        result += change(markup.mid(done, match.capturedStart() - done)) + match.captured();
        done = match.capturedEnd();
    }
    return result + change(markup.mid(done));
}

}  // namespace

void LocalizationText::SetKeyAndParams(const QString& newKey, const TextParams& values) {
    parameters = values;
    if (key != newKey) {
        key = newKey;
        count.reset();
        Q_EMIT keyChanged();
    }
    if (isComponentComplete()) UpdateText();
}

void LocalizationText::SetCountKeyAndParams(const QString& newKey, qint64 newCount, const TextParams& values) {
    if (key != newKey) {
        key = newKey;
        Q_EMIT keyChanged();
    }
    count = newCount;
    SetKeyAndParams(newKey, values);
}

void LocalizationText::UpdateText() {
    // The loading scene stands before any table does; the language event redraws it.
    if (key.isEmpty() || !Localization::IsInited()) return;
    SetFormatted(Localization::GetText(count ? Localization::CountKey(key, *count) : key, parameters));
}

void LocalizationText::SetFormatted(const QString& markup) {
    switch (format) {
        case FORMATS::DEFAULT: return SetMarkup(sentence ? StringUtils::UppercaseFirstLetter(markup) : markup);
        case FORMATS::UPPERCASE_FIRST: return SetMarkup(StringUtils::UppercaseFirst(markup));
        case FORMATS::UPPERCASE_WORDS: return SetMarkup(StringUtils::UppercaseWords(markup));
        case FORMATS::UPPERCASE: return SetMarkup(OutsideTags(markup, EngineUtils::ToUpper));
        case FORMATS::LOWERCASE: return SetMarkup(OutsideTags(markup, EngineUtils::ToLower));
    }
}

void LocalizationText::OnActivated() {
    UpdateText();
    Localization::OnLanguageCodeChangeEvent().AddListener(this, &LocalizationText::UpdateText);
}

// A template creates and shows texts halfway through a frame, and their activation follows only at the start of the
// next one: they take their words at once, so that the frame drawn in between already shows them.
void LocalizationText::componentComplete() {
    Label::componentComplete();
    UpdateText();
}

void LocalizationText::itemChange(ItemChange change, const ItemChangeData& data) {
    Label::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && isComponentComplete()) UpdateText();
}

void LocalizationText::OnDeactivated() {
    Localization::OnLanguageCodeChangeEvent().RemoveListener(this, &LocalizationText::UpdateText);
}

void ExternalLocalizationText::UpdateText() {
    const auto isCurrent = [](const QVariant& pair) {
        return Localization::IsSameLanguage(pair.toMap()["localizationKey"].toString());
    };
    const auto match = std::ranges::find_if(values, isCurrent);
    const QVariant chosen = match != values.end() ? *match : values.value(0);
    SetFormatted(Localization::PrepareText(values.isEmpty() ? Key() : chosen.toMap()["text"].toString(), parameters));
}

}  // namespace tessel
