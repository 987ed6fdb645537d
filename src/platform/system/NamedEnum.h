#pragma once

#include <QString>
#include <optional>
#include <vector>

/// Declares an `enum class` whose member names are known at run time. Values are integer literals or left out.
///
///     NAMED_ENUM(ROOM_TYPE, PUBLIC = 0, PRIVATE = 1);
#define NAMED_ENUM(Name, ...) TESSEL_DECLARE_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define NESTED_ENUM(Name, ...) TESSEL_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define TESSEL_DECLARE_ENUM(linkage, Name, ...)                         \
    enum class Name { __VA_ARGS__ };                                    \
    [[maybe_unused]] linkage const ::tessel::EnumTable& TableOf(Name) { \
        static const ::tessel::EnumTable table(#__VA_ARGS__);           \
        return table;                                                   \
    }                                                                   \
    static_assert(true)

namespace tessel {

/// The members of one enumeration, in declared order.
class EnumTable {
public:
    explicit EnumTable(const char* declaration);

    std::optional<QString> NameOf(int value) const;
    std::optional<int> ValueOf(const QString& name, Qt::CaseSensitivity sensitivity) const;
    const std::vector<int>& Values() const { return values; }

private:
    std::vector<int> values;
    std::vector<QString> names;
};

/// The member's name, or its number when it has none.
template <class Enum>
QString EnumName(Enum value) {
    return TableOf(value).NameOf(int(value)).value_or(QString::number(int(value)));
}

template <class Enum>
std::optional<Enum> EnumFromName(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    const std::optional<int> value = TableOf(Enum{}).ValueOf(name, sensitivity);
    return value ? std::optional(Enum(*value)) : std::nullopt;
}

/// The member with that number; the check for numbers from the server, storage or a link.
template <class Enum>
std::optional<Enum> EnumFromInt(int value) {
    return TableOf(Enum{}).NameOf(value) ? std::optional(Enum(value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> members;
    for (const int value : TableOf(Enum{}).Values()) members.push_back(Enum(value));
    return members;
}

}  // namespace tessel
