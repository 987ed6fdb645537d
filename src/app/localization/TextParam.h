#pragma once

#include <QString>
#include <concepts>
#include <optional>
#include <vector>

#include "platform/system/Markup.h"

namespace tessel {

/// A value for a "[0]" placeholder. Text is shown literally; only a Markup keeps its tags.
class TextParam {
public:
    /// Leaves its placeholder in place.
    TextParam(std::nullopt_t) {}
    TextParam(const QString& plain) : markup(Markup::Escape(plain)) {}
    TextParam(const char* plain) : TextParam(QString::fromUtf8(plain)) {}
    TextParam(const Markup& trusted) : markup(trusted.text) {}
    template <std::integral Integer>
    TextParam(Integer number) : markup(QString::number(qint64(number))) {}
    /// Written with the current language's decimal mark.
    TextParam(double number);

    /// What someone else wrote, such as a name, a message or a team's name: its direction stays inside it, so that it
    /// cannot turn the sentence around.
    static TextParam Written(const QString& plain) { return TextParam(Isolated(plain)); }
    /// A player's name inside a sentence that may wrap: its words stay together on one line.
    static TextParam Name(const QString& plain) { return Written(QString(plain).replace(' ', QChar::Nbsp)); }

    const std::optional<QString>& AsMarkup() const { return markup; }
    bool operator==(const TextParam&) const = default;

private:
    std::optional<QString> markup;
};

using TextParams = std::vector<TextParam>;

}  // namespace tessel
