/*
 * Copies one profile into a panel's widgets and keeps no reference to it, so a later change needs
 * another SetModel call.
 */
#include "social/account_linking/AccountInfoModel.h"

#include "protocol/account/AccountMessages.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::social {

void AccountInfoModel::SetModel(const LinkProfile& profile) {
    profileImg->SetArgs(profile.ProfilePhoto());
    profileNameText->SetText(profile.FirstName());
    // Needs SetMarkup, since the color tags tint the ID alone and leave its caption as it is.
    profileTesselIDText->SetMarkup(QString("TESSEL ID: <color=#83C9E1>%1</color>").arg(profile.TesselId()));
    profileChipsText->SetText(ProductStringUtils::ChipToString(profile.Chip()));
    profileTesselMoneyText->SetText(ProductStringUtils::ChipToString(profile.TesselMoney()));
}

}  // namespace tessel::social
