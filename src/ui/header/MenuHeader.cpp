/*
 * Wires both header buttons at creation, so that a click opens the store on the chip or the tessel
 * money tab with the path set for that button.
 */
#include "ui/header/MenuHeader.h"

#include "store/store_menu/StoreMenu.h"

namespace tessel {

using store::StoreMenu;

void MenuHeader::OnCreated() {
    chipButton->OnClick.AddListener(this, &MenuHeader::OnChipBtnClicked);
    tesselMoneyButton->OnClick.AddListener(this, &MenuHeader::OnTesselMoneyBtnClicked);
}

void MenuHeader::OnChipBtnClicked() {
    StoreMenu::OpenStore(chipPath, StoreMenu::TABS::CHIP);
}

void MenuHeader::OnTesselMoneyBtnClicked() {
    StoreMenu::OpenStore(tqmPath, StoreMenu::TABS::TESSEL_MONEY);
}

}  // namespace tessel
