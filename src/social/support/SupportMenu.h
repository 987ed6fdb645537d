#pragma once

#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::social {

/// Support's answers and the contact form. It opens with one of TABS.
class SupportMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, tabManager);

public:
    enum class TABS { SUPPORT, CONTACT_US };

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override {
        tabManager->SetCurrentTabIndex(int(RequireParam<TABS>(param, "param is not TABS")));
        BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    }
};

}  // namespace tessel::social
