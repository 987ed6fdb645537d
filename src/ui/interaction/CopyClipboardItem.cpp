/*
 * Copies the label's text as it stands at the click, then shows a toast.
 */
#include "ui/interaction/CopyClipboardItem.h"

#include <QRegularExpression>

#include "app/toasts/InGameNotification.h"
#include "app/utils/EngineUtils.h"

namespace tessel {

void CopyClipboardItem::OnButtonClick() {
    const QString text = copyItem->Text();
    // captured() is the whole match, whatever groups the filter has: "\d+" on "ID 482" copies
    // "482".
    EngineUtils::CopyToClipboard(filter.isEmpty() ? text : QRegularExpression(filter).match(text).captured());
    InGameNotification::AddWithLocalizationUnique("GENERAL.COPIED_TO_CLIPBOARD", SOUNDS::NOTIFICATION_BAR);
}

}  // namespace tessel
