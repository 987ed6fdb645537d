/*
 * Turns the text of an enum's member list into two parallel lists, numbers and names, which the
 * lookups scan from the front. Where members share a number, NameOf gives the one declared first.
 */
#include "platform/system/NamedEnum.h"

#include <QStringList>

namespace tessel {

EnumTable::EnumTable(const char* declaration) {
    int next = 0;
    for (const QString& member : QString::fromLatin1(declaration).remove(' ').split(',', Qt::SkipEmptyParts)) {
        if (member.contains('=')) {
            bool isNumber = false;
            // Base 0 also reads hex, and the count goes on from there: "A = 0x10, B" gives 16 and
            // 17.
            next = member.section('=', 1).toInt(&isNumber, 0);
            if (!isNumber) qFatal("A named enum takes integer literals only: %s", qPrintable(member));
        }
        names.push_back(member.section('=', 0, 0));
        values.push_back(next++);
    }
}

std::optional<QString> EnumTable::NameOf(int value) const {
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return names[i];
    }
    return std::nullopt;
}

std::optional<int> EnumTable::ValueOf(const QString& name, Qt::CaseSensitivity sensitivity) const {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, sensitivity) == 0) return values[i];
    }
    return std::nullopt;
}

}  // namespace tessel
