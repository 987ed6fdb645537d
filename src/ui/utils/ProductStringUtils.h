#pragma once

#include <QString>

/// The texts of chip and money amounts.
namespace tessel::ProductStringUtils {

/// "$1.250.000".
QString ChipToString(qint64 value);
/// "$1,2M".
QString ChipShortToString(qint64 value, bool dolarIcon = true);
/// "1,2M" or "123,4B" in Turkish and "1.2M" or "123.4K" in English, cut and not rounded. Below 100.000 the whole
/// number is shown, grouped as the language groups it.
QString ToShortNumber(double number);

}  // namespace tessel::ProductStringUtils
