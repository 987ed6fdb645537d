#include "app/localization/TextParam.h"

#include "app/localization/Localization.h"

namespace tessel {

TextParam::TextParam(double number) {
    // Seven digits hide the noise of a float that was widened on its way here.
    const bool isWhole = number == std::trunc(number);
    const QString digits = isWhole ? QString::number(number, 'f', 0) : QString::number(number, 'g', 7);
    markup = QString(digits).replace('.', Localization::Culture().decimalPoint());
}

}  // namespace tessel
