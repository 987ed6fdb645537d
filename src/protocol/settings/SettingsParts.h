#pragma once

// Everything that the game settings hold, for the files that build or destroy them.

#include "protocol/chat/EmojiViewModel.h"
#include "protocol/products/CardPackViewModel.h"
#include "protocol/products/GiftViewModel.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/products/ProductExchange.h"
#include "protocol/rewards/FortuneWheel.h"
#include "protocol/settings/BadgeData.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/ClientThemeViewModel.h"
#include "protocol/settings/FeatureParameters.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "protocol/settings/RoomProperties.h"
#include "protocol/settings/TutorialViewModel.h"
