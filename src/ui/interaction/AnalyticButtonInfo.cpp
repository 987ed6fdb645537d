/*
 * Looks up the button among its parents once, at creation, and reports each click with the place
 * and type held at that moment, so a later SetButtonType still counts.
 */
#include "ui/interaction/AnalyticButtonInfo.h"

#include "platform/scene/widgets/Button.h"
#include "platform/system/Error.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel {

void AnalyticButtonInfo::OnCreated() {
    Button* btn = Require(Scene::FindInParents<Button>(this), "The button to report");
    btn->OnClick.AddListener(this, &AnalyticButtonInfo::RegisterToAnalytics);
}

void AnalyticButtonInfo::RegisterToAnalytics() {
    store::AnalyticFactory::Instance().RegisterButtonEvent(EnumName(buttonPlace), buttonType);
}

}  // namespace tessel
