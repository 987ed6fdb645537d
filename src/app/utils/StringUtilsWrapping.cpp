#include <QFontMetricsF>
#include <QHash>

#include <limits>

#include "app/utils/StringUtils.h"

namespace tessel::StringUtils {
namespace {

/// How many units of the remaining text the next line takes.
using LineLength = std::function<qsizetype(const QString& remaining)>;

/// Never cuts a surrogate pair, and always makes progress.
qsizetype ToWholeCharacters(const QString& text, qsizetype length) {
    length = std::max<qsizetype>(length, 1);
    if (length >= text.size() || !text[length].isLowSurrogate()) return length;
    return length > 1 ? length - 1 : length + 1;
}

QStringList Wrap(const QString& text, const LineLength& lineLength) {
    QStringList lines;
    if (text.isEmpty()) return lines;
    for (const QString& paragraph : text.split('\n')) {
        QString remaining = paragraph.trimmed();
        do {
            const qsizetype length = ToWholeCharacters(remaining, lineLength(remaining));
            lines.append(remaining.left(length).trimmed());
            remaining = remaining.mid(length).trimmed();
        } while (!remaining.isEmpty());
    }
    return lines;
}

/// The advances of single characters in one font. Measuring a character costs microseconds, and a long message holds
/// few different ones, so each is measured once.
class Advances {
public:
    explicit Advances(const QFont& font) : metrics(font) {}

    /// The advance of the unit at `at`. A pair's advance counts at its second unit, its first advances 0.
    float At(const QString& text, qsizetype at) {
        if (text[at].isHighSurrogate()) return 0;
        const bool endsPair = at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate();
        const QString character = endsPair ? text.mid(at - 1, 2) : text.mid(at, 1);
        const auto known = measured.constFind(character);
        if (known != measured.cend()) return *known;
        return *measured.insert(character, float(metrics.horizontalAdvance(character)));
    }

    /// Entry i is the width of the first i units, up to the first entry wider than `widest`: a line never needs
    /// more, and measuring the whole rest of a long message for each of its lines would take minutes.
    std::vector<float> Running(const QString& text, float widest = std::numeric_limits<float>::infinity()) {
        std::vector<float> sums{0};
        for (qsizetype at = 0; at < text.size() && sums.back() <= widest; ++at)
            sums.push_back(sums.back() + At(text, at));
        return sums;
    }

private:
    const QFontMetricsF metrics;
    QHash<QString, float> measured;
};

}  // namespace

QStringList WrapText(const QString& text, int maxLength) {
    if (maxLength <= 0) return {};
    return Wrap(text, [maxLength](const QString& remaining) -> qsizetype {
        if (remaining.size() <= maxLength) return remaining.size();
        for (int at = maxLength; at >= 0; --at) {
            if (remaining[at].isSpace()) return at;
        }
        return maxLength;
    });
}

QStringList WrapText(const QString& text, float maxAdvance, const QFont& font) {
    if (maxAdvance <= 0) return {};
    Advances advances(font);
    return Wrap(text, [&](const QString& remaining) -> qsizetype {
        const std::vector<float> widths = advances.Running(remaining, maxAdvance);
        if (widths.back() <= maxAdvance) return remaining.size();
        for (qsizetype at = std::min<qsizetype>(std::ssize(widths), remaining.size()) - 1; at >= 0; --at) {
            if (remaining[at].isSpace() && widths[at] <= maxAdvance) return at;
        }
        // A hard cut leaves one unit to spare before the first that reaches the edge.
        const qsizetype firstAtEdge = std::ranges::lower_bound(widths, maxAdvance) - widths.begin() - 1;
        return firstAtEdge - 1;
    });
}

QString WrapTextStr(const QString& text, int maxLength, int* lineCount) {
    const QStringList lines = WrapText(text, maxLength);
    if (lineCount) *lineCount = int(lines.size());
    return lines.join('\n');
}

QString WrapTextStr(const QString& text, float maxAdvance, const QFont& font) {
    return WrapText(text, maxAdvance, font).join('\n');
}

float HorizontalAdvance(const QString& input, const QFont& font, int quantity) {
    return Advances(font).Running(input).back() * float(quantity);
}

}  // namespace tessel::StringUtils
