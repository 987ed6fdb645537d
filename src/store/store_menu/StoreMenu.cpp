#include "store/store_menu/StoreMenu.h"

namespace tessel::store {

void StoreMenu::OpenStore(STORE_PATHS path, TABS tab) {
    // TODO(store): open the store on that tab.
}

void StoreMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    // TODO(store): show the tab and the premium feature, and report the path.
    currentTab = RequireParam<Args>(param).Tab;
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

}  // namespace tessel::store
