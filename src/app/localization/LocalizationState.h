#pragma once

#include "app/localization/Localization.h"

namespace tessel::Localization {

/// What the look-ups and the synchronisation with the server share. Not for other features.
struct State : Tracked {
    std::optional<LocalizationConfigs> config;
    std::optional<QHash<QString, QString>> localizationData;
    QString currentLanguageCode;
    QLocale culture{QLocale::English, QLocale::UnitedStates};

    static State& Instance();
    /// Throws before the first table is in.
    static State& Inited();
};

/// Where a table that came from the server is kept.
QString CachedTablePath(const QString& code);

}  // namespace tessel::Localization
