#include "ui/utils/ProductStringUtils.h"

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"

namespace tessel::ProductStringUtils {
namespace {

struct Unit {
    const char* key;
    double size;
    double leastCount;
};

constexpr Unit units[] = {{"T", 999'999'995'904, 1}, {"B", 1e9, 1}, {"M", 1e6, 1}, {"K", 1e3, 100}};

}  // namespace

QString ChipToString(qint64 value) {
    return '$' + StringUtils::ToDotNumber(value);
}

QString ChipShortToString(qint64 value, bool dolarIcon) {
    return (dolarIcon ? "$" : "") + ToShortNumber(double(value));
}

QString ToShortNumber(double number) {
    for (const Unit& unit : units) {
        if (number / unit.size < unit.leastCount) continue;
        // Counted in tenths, since the fraction of 1.2 is a hair under 0.2 and would be cut to 1.
        const auto tenths = qint64(number * 10 / unit.size);
        return StringUtils::ToTenthsNumber(tenths) + Localization::GetText(unit.key);
    }
    return StringUtils::ToDotNumber(number);
}

}  // namespace tessel::ProductStringUtils
