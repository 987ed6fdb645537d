#pragma once

class QQuickItem;

namespace tessel::tutorials {

/// What a place of the open table covers. They count near, right, far, left; any other number throws.
QQuickItem* SeatRect(int playerNum);

}  // namespace tessel::tutorials
