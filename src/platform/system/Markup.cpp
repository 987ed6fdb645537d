#include "platform/system/Markup.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace tessel {
namespace {

// An invisible word joiner after "<" keeps it from opening a tag, however often the text is passed on.
const QString escapedBracket = QStringLiteral("<\u2060");

const QRegularExpression& TagPattern() {
    static const QRegularExpression pattern(
        R"re(<(/?)(?|(b|i)()|(color)(?:="?(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?|[a-z]+)"?)?|(size)(?:=(\d{1,3}))?|(sprite) name="?(\w+)"?)>)re");
    return pattern;
}

// Qt's styled text would take a no-break space for any other space, and break the line there.
QString Literal(QString text) {
    return text.replace(escapedBracket, "<").toHtmlEscaped().replace('\n', "<br>").replace(QChar::Nbsp, "&nbsp;");
}

/// The markup puts alpha last; Qt puts it first.
QString QtColor(const QString& color) {
    if (color.size() == 9 && color.startsWith('#')) return '#' + color.right(2) + color.mid(1, 6);
    return QColor(color).name();
}

QString OpeningTag(const QString& name, const QString& value, int fontSize) {
    if (name == "color") return QString("<font color=\"%1\">").arg(QtColor(value));
    if (name == "size") return QString("<span style=\"font-size:%1px\">").arg(value.toInt());
    if (name == "sprite") {
        return QString("<img src=\"qrc:/assets/art/suits/%1.svg\" width=\"%2\" height=\"%2\" align=\"middle\">")
            .arg(value.toLower())
            .arg(fontSize);
    }
    return '<' + name + '>';
}

QString ClosingTag(const QString& name) {
    return name == "color" ? "</font>" : name == "size" ? "</span>" : "</" + name + '>';
}

// The explicit marks of the Unicode bidirectional algorithm.
constexpr char16_t firstStrongIsolate = 0x2068, popDirectionalIsolate = 0x2069, popDirectionalFormatting = 0x202C;

bool OpensEmbedding(char16_t unit) {
    return unit == 0x202A || unit == 0x202B || unit == 0x202D || unit == 0x202E;
}

bool OpensIsolate(char16_t unit) {
    return unit == 0x2066 || unit == 0x2067 || unit == firstStrongIsolate;
}

}  // namespace

QString Isolated(const QString& text) {
    QString inside;
    inside.reserve(text.size() + 2);
    inside += QChar(firstStrongIsolate);
    // What the text opened and has not closed, innermost last.
    std::vector<char16_t> open;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit == popDirectionalFormatting) {
            // One that closes nothing of its own would close what holds the text.
            if (open.empty() || open.back() != popDirectionalFormatting) continue;
            open.pop_back();
        } else if (unit == popDirectionalIsolate) {
            if (std::ranges::find(open, popDirectionalIsolate) == open.end()) continue;
            // It ends the embeddings inside its isolate as well.
            while (open.back() != popDirectionalIsolate) open.pop_back();
            open.pop_back();
        } else if (OpensEmbedding(unit)) {
            open.push_back(popDirectionalFormatting);
        } else if (OpensIsolate(unit)) {
            open.push_back(popDirectionalIsolate);
        }
        inside += character;
    }
    for (auto closing = open.rbegin(); closing != open.rend(); ++closing) inside += QChar(*closing);
    inside += QChar(popDirectionalIsolate);
    return inside;
}

QString Markup::Escape(const QString& plain) {
    return QString(plain).replace(escapedBracket, "<").replace('<', escapedBracket);
}

Markup Markup::FromServer(const QString& text) {
    static const QStringList styles{"b", "i", "color"};
    QString kept;
    QStringList open;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TagPattern().globalMatch(text)) {
        kept += Escape(text.mid(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        const QString name = tag.captured(2);
        if (!styles.contains(name)) continue;
        if (tag.capturedLength(1) == 0) {
            kept += tag.captured(0);
            open.append(name);
        } else if (!open.isEmpty() && open.last() == name) {
            kept += tag.captured(0);
            open.removeLast();
        }
    }
    kept += Escape(text.mid(done));
    while (!open.isEmpty()) kept += "</" + open.takeLast() + '>';
    return {kept};
}

bool Markup::HasTags() const {
    return text.contains('<') && text.contains(TagPattern());
}

bool Markup::NeedsRichText() const {
    return text.contains("<size=") || text.contains("<sprite ");
}

QString Markup::ToHtml(int fontSize) const {
    QString html;
    QStringList open;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TagPattern().globalMatch(text)) {
        html += Literal(text.mid(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        const QString name = tag.captured(2);
        if (tag.capturedLength(1) == 0) {
            html += OpeningTag(name, tag.captured(3), fontSize);
            if (name != "sprite") open.append(name);
        } else if (!open.isEmpty() && open.last() == name) {
            // A text that was cut inside a pair may close what it never opened.
            html += ClosingTag(open.takeLast());
        }
    }
    html += Literal(text.mid(done));
    while (!open.isEmpty()) html += ClosingTag(open.takeLast());
    return html;
}

QString Markup::ToPlain() const {
    if (!text.contains('<')) return text;
    return QString(text).remove(TagPattern()).replace(escapedBracket, "<");
}

}  // namespace tessel
