#pragma once

#include "app/localization/TextParam.h"
#include "app/toasts/InfoNotificationController.h"
#include "app/vocabulary/Sounds.h"
#include "platform/scene/SingletonComponent.h"

namespace tessel {

/// The toast queue: one at a time, the highest priority first, over whatever screen is open.
/// The operations do nothing while there is no game scene.
class InGameNotification : public SceneNode, public SingletonComponent<InGameNotification> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InfoNotificationController, infoNotificationController);

public:
    static constexpr SOUNDS defaultSound = SOUNDS::NOTIFICATION_BAR;

    /// One toast.
    struct Args {
        /// A QString is shown literally; pass `Markup{Localization::GetText(...)}` for a text with tags.
        explicit Args(const TextParam& text, QString uniqeId = {});
        QString ToString() const;

        Markup text;
        /// A toast whose id is queued already only replaces that one's text. Empty never merges.
        QString uniqeId;
        int priority = 1;
        float showTime = 2.5f;
        /// Runs after the toast has left the screen.
        Callback onShowComplete;
    };

    static void AddWithLocalization(const QString& localizationKey, const QString& uniqueId = {});
    static void AddWithLocalization(const QString& localizationKey, const TextParams& parameters);
    // Keeps `{name}` from being taken for an id.
    static void AddWithLocalization(const QString& localizationKey, std::initializer_list<TextParam> parameters);
    /// The key is the id. The sound goes with whichever toast is shown next.
    static void AddWithLocalizationUnique(const QString& localizationKey, SOUNDS soundName = defaultSound,
                                          const TextParams& parameters = {});
    static void AddWithLocalizationUnique(const QString& localizationKey, int showTime);
    static void AddNotification(Args arg);

    /// One that still waits is dropped without its callback; the one on screen slides out at once.
    static void RemoveNotificationByUniqeId(const QString& uniqeId);
    static void HideCurrentNotification();

protected:
    void OnCreated() override;

private:
    Args* FindById(const QString& uniqeId);
    void Remove(const Args* toast);
    void ShowNewNotification();
    Routine ShowCurrent();
    void Hide();
    void OnHidden();

    /// In the order queued. The toast on screen stays in it until it has left.
    std::list<Args> notificationList;
    Args* currentNotification = nullptr;
    RoutineHandle showing;
    bool isHiding = false;
    SOUNDS currentSound = defaultSound;
};

}  // namespace tessel
