#include "social/news/VersionHistoryContent.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"

namespace tessel::social {

void VersionHistoryListItem::SetData(const VersionHistoryViewModel& entry, const QColor& rowColor, bool isFirstRow) {
    SetColor(rowColor);
    SetIsFirst(isFirstRow);
    versionText->SetText(entry.Version());
    const QString argb = rowColor.name(QColor::HexArgb).toUpper();
    const QString title = Localization::GetText("NEWSFEED.VERSION_HISTORY_TITLE", {argb.mid(3) + argb.mid(1, 2)});
    descriptionText->SetMarkup(title + '\n' + Markup::Escape(entry.Text()));
}

void VersionHistoryContent::OnCreated() {
    updateButton->OnClick.AddListener(this, &VersionHistoryContent::OnClickUpdateButton);
}

void VersionHistoryContent::OnActivated() {
    const auto notifications = GameManager::Notifications();
    if (!notifications || colors.isEmpty()) return;
    const std::vector<VersionHistoryViewModel> versions = notifications->NewsFeeds().VersionHistory().Data();
    infinityScrollView->Setup<VersionHistoryListItem>(
        versions.size(), [this, versions](int index, VersionHistoryListItem& row) {
            row.SetData(versions[index], colors[index % colors.size()].value<QColor>(), index == 0);
        });
}

void VersionHistoryContent::OnClickUpdateButton() {
    NativeUtilsFactory::OpenUrl(GameConfigs::Instance().AppUrl(), OPEN_URL_TYPES::SELF);
}

}  // namespace tessel::social
