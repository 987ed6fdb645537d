#pragma once

class QQuickItem;

namespace tessel::lobby {

class AutoPopupChain;

/// Teaches the chain the pop-ups that other screens and services provide. The level-up star flies to `rewardBtn`.
void AddScreenPopups(AutoPopupChain& chain, QQuickItem* rewardBtn);

}  // namespace tessel::lobby
