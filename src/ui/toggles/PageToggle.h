#pragma once

#include "ui/paging/ScrollPaging.h"
#include "ui/toggles/ToggleGroupAnim.h"

namespace tessel {

/// Keeps a row of toggles and a pager in step, both ways.
class PageToggle : public BaseOfToggleMarker {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollPaging, scrollPaging);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnToggleValueChanged(int index);
    void OnScrollPageChanged(int currentPage, int totalPage);
    void UpdateUI();

    Subscriptions listening;
    /// Set while one side is being told of the other, so that its answer does not come back.
    bool isRelaying = false;
};

}  // namespace tessel
