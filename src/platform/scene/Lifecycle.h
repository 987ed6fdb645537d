#pragma once

#include <functional>

class QQuickItem;

namespace tessel {

class SceneNode;

/// Runs the nodes' hooks, parents first. Internal to the scene layer.
class Lifecycle {
public:
    enum class Hook { Frame, LateFrame, FixedStep };

    /// Qt only tells whether an item is visible in the end, so the own flag of a hidden one is kept here.
    static void RememberOwnFlag(QQuickItem* item, bool isActive);
    static bool OwnFlag(const QQuickItem* item);
    /// Reads the own flags of a new copy, which must not have a parent yet.
    static void RememberTemplateFlags(QQuickItem* root);

    /// Runs OnInit and OnCreated throughout a new copy, then activates what is visible.
    static void Adopt(QQuickItem* root);
    static void Sync(SceneNode* node);
    static void SyncTree(QQuickItem* root);
    static void SyncSoon(SceneNode* node);
    static void Forget(SceneNode* node);

    static void Doom(QQuickItem* item);
    static bool IsDoomed(const QQuickItem* item);

    static void BeginFrame();
    static void Run(Hook hook);
    static void EndFrame();

    static void AnnounceFocus(bool hasFocus);
    static void AnnouncePause(bool isPaused);
    static void AnnounceQuit();

private:
    static bool Claim(SceneNode* node);
    static void Create(SceneNode* node);
    static void Delete(QQuickItem* item);
    static void ForEachLive(const std::function<void(SceneNode*)>& call);
};

}  // namespace tessel
