#pragma once

#include "platform/scene/widgets/Label.h"

namespace tessel {

/// A notification badge, visible only while its count is above zero.
class UIBadge : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Left out for a plain dot.
    SCENE_OPTIONAL(Label, notificationText);

public:
    qint64 Count() const { return count; }
    void SetCount(qint64 value) {
        count = value;
        SetActive(count > 0);
        if (count > 0 && notificationText) notificationText->SetText(QString::number(count));
    }
    bool Status() const { return count > 0; }
    void SetStatus(bool isShown) { SetCount(isShown ? 1 : 0); }

private:
    qint64 count = 0;
};

}  // namespace tessel
