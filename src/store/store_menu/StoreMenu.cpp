#include "store/store_menu/StoreMenu.h"

namespace tessel::store {

void StoreMenu::OpenStore(STORE_PATHS path, TABS tab) {
    // TODO(store): open the store on that tab.
}

}  // namespace tessel::store
