#include "platform/scene/Lifecycle.h"

#include <array>

#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

constexpr char inactiveFlag[] = "tesselInactive";

struct Nodes {
    /// Activated nodes in order of activation. A node that leaves is nulled, since a hook may be walking the list.
    std::vector<SceneNode*> live;
    /// Activated nodes that have not started yet, with their places in `live`, so that a frame need not walk it all.
    std::vector<std::pair<QPointer<SceneNode>, int>> unstarted;
    /// For each per-frame hook, the places in `live` of the nodes that have it. Built again after `live` changes.
    std::array<std::vector<int>, 3> users;
    bool areUsersStale = true;
    bool hasGaps = false;
    QList<QPointer<SceneNode>> awaitingSync;
    QList<QPointer<QQuickItem>> doomed;
};

PerRun<Nodes> nodes;

void CollectNodes(QQuickItem* item, bool visibleOnly, QList<SceneNode*>& found) {
    if (auto* node = qobject_cast<SceneNode*>(item)) found.append(node);
    for (QQuickItem* child : item->childItems()) {
        if (!visibleOnly || child->isVisible()) CollectNodes(child, visibleOnly, found);
    }
}

// Hooks may destroy a Repeater's nodes at once, so a walk holds them weakly.
QList<QPointer<SceneNode>> NodesIn(QQuickItem* root, bool visibleOnly) {
    QList<SceneNode*> found;
    CollectNodes(root, visibleOnly, found);
    return {found.begin(), found.end()};
}

int DepthOf(const QQuickItem* item) {
    return item ? 1 + DepthOf(item->parentItem()) : 0;
}

}  // namespace

void Lifecycle::RememberOwnFlag(QQuickItem* item, bool isActive) {
    if (OwnFlag(item) != isActive) item->setProperty(inactiveFlag, !isActive);
}

bool Lifecycle::OwnFlag(const QQuickItem* item) {
    return !item->property(inactiveFlag).toBool();
}

void Lifecycle::RememberTemplateFlags(QQuickItem* root) {
    const bool isHidden = !root->isVisible();
    if (isHidden) {
        RememberOwnFlag(root, false);
        root->setVisible(true);
    }
    for (QQuickItem* child : root->childItems()) RememberTemplateFlags(child);
    if (isHidden) root->setVisible(false);
}

void Lifecycle::Adopt(QQuickItem* root) {
    const auto all = NodesIn(root, false);
    for (SceneNode* node : all) Claim(node);
    for (SceneNode* node : all) {
        if (node) Create(node);
    }
    if (root->isVisible()) SyncTree(root);
}

bool Lifecycle::Claim(SceneNode* node) {
    auto* singleton = dynamic_cast<Singleton*>(node);
    if (!singleton || singleton->Claim()) return true;
    node->isComponentEnabled = false;
    Doom(node);
    return false;
}

void Lifecycle::Create(SceneNode* node) {
    if (node->isCreated || !Claim(node)) return;
    node->isCreated = true;
    if (auto* singleton = dynamic_cast<Singleton*>(node)) Log::Guard([&] { singleton->OnInit(); });
    Log::Guard([&] { node->OnCreated(); });
}

void Lifecycle::Sync(SceneNode* node) {
    if (!node->isComponentComplete()) return;
    if (node->window() && !IsDoomed(node)) Create(node);
    const bool isActive = node->IsActiveInScene();
    if (!isActive) node->routines.StopAll();

    const bool shouldLive = isActive && node->isComponentEnabled;
    if (shouldLive == (node->liveIndex >= 0)) return;
    if (shouldLive) {
        node->liveIndex = int(nodes->live.size());
        nodes->live.push_back(node);
        nodes->areUsersStale = true;
        if (!node->isStarted) nodes->unstarted.emplace_back(node, node->liveIndex);
        Log::Guard([&] { node->OnActivated(); });
    } else {
        Forget(node);
        Log::Guard([&] { node->OnDeactivated(); });
    }
}

void Lifecycle::SyncTree(QQuickItem* root) {
    for (const QPointer<SceneNode>& node : NodesIn(root, Scene::IsActiveInScene(root))) {
        if (node) Sync(node);
    }
}

void Lifecycle::SyncSoon(SceneNode* node) {
    if (!std::exchange(node->isAwaitingSync, true)) nodes->awaitingSync.append(node);
}

void Lifecycle::Forget(SceneNode* node) {
    const qsizetype index = std::exchange(node->liveIndex, -1);
    // Qt may delete a Repeater's items after their run has ended, when the list is another run's.
    if (index < 0 || index >= std::ssize(nodes->live) || nodes->live[index] != node) return;
    nodes->live[index] = nullptr;
    nodes->hasGaps = true;
}

void Lifecycle::Doom(QQuickItem* item) {
    if (IsDoomed(item)) return;
    nodes->doomed.append(item);
    RememberOwnFlag(item, false);
    item->setVisible(false);
    SyncTree(item);
}

bool Lifecycle::IsDoomed(const QQuickItem* item) {
    return nodes->doomed.contains(item);
}

void Lifecycle::Delete(QQuickItem* item) {
    QList<SceneNode*> owned = item->findChildren<SceneNode*>();
    if (auto* node = qobject_cast<SceneNode*>(item)) owned.prepend(node);
    for (const QPointer<SceneNode>& node : QList<QPointer<SceneNode>>(owned.begin(), owned.end())) {
        if (!node || !node->isCreated) continue;
        Log::Guard([&] { node->OnDestroyed(); });
        if (auto* singleton = dynamic_cast<Singleton*>(node.data())) singleton->Resign();
    }
    // Bindings on `parent` must not run against the null parent of a dying item, so it is deleted in place.
    delete item;
}

void Lifecycle::BeginFrame() {
    QList<std::pair<int, QPointer<SceneNode>>> outOfStep;
    for (const QPointer<SceneNode>& node : std::exchange(nodes->awaitingSync, {})) {
        if (!node) continue;
        node->isAwaitingSync = false;
        const bool isInStep = node->isCreated && node->IsActiveInScene() == (node->liveIndex >= 0);
        if (!isInStep) outOfStep.append({DepthOf(node), node});
    }
    std::ranges::stable_sort(outOfStep, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, node] : outOfStep) {
        if (node) Sync(node);
    }

    // In the order of `live`: a node that left and came back starts in its later place. Nodes that OnStarted
    // activates start in the same frame, after it.
    auto& unstarted = nodes->unstarted;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        SceneNode* node = unstarted[i].first;
        if (!node || node->liveIndex != unstarted[i].second || std::exchange(node->isStarted, true)) continue;
        Log::Guard([node] { node->OnStarted(); });
    }
    unstarted.clear();
}

void Lifecycle::Run(Hook hook) {
    static constexpr void (SceneNode::*hooks[])() = {&SceneNode::OnFrame, &SceneNode::OnLateFrame,
                                                     &SceneNode::OnFixedStep};
    static constexpr std::uint8_t bits[] = {SceneNode::frameHook, SceneNode::lateFrameHook, SceneNode::fixedStepHook};
    const auto method = hooks[int(hook)];
    const std::uint8_t bit = bits[int(hook)];
    const std::vector<SceneNode*>& live = nodes->live;
    if (std::exchange(nodes->areUsersStale, false)) {
        for (size_t h = 0; h < std::size(bits); ++h) {
            nodes->users[h].clear();
            for (size_t i = 0; i < live.size(); ++i) {
                if (live[i] && !(live[i]->unusedHooks & bits[h])) nodes->users[h].push_back(int(i));
            }
        }
    }
    // A hook may activate nodes, which wait for the next frame, or deactivate some, which leave gaps in `live`.
    const std::vector<int> users = nodes->users[int(hook)];
    for (const int i : users) {
        SceneNode* node = live[i];
        if (!node || !node->isStarted) continue;
        Log::Guard([=] { (node->*method)(); });
        // Unless the hook took its own node away.
        if (live[i] == node && (node->unusedHooks & bit)) nodes->areUsersStale = true;
    }
}

void Lifecycle::EndFrame() {
    while (!nodes->doomed.isEmpty()) {
        if (QQuickItem* item = nodes->doomed.first()) Delete(item);
        nodes->doomed.removeFirst();
    }
    if (!std::exchange(nodes->hasGaps, false)) return;
    auto& unstarted = nodes->unstarted;
    std::erase_if(unstarted, [](const auto& entry) { return !entry.first || entry.first->liveIndex != entry.second; });
    std::vector<SceneNode*>& live = nodes->live;
    std::erase(live, nullptr);
    for (size_t i = 0; i < live.size(); ++i) live[i]->liveIndex = int(i);
    for (auto& [node, index] : unstarted) index = node->liveIndex;
    nodes->areUsersStale = true;
}

void Lifecycle::ForEachLive(const std::function<void(SceneNode*)>& call) {
    const std::vector<SceneNode*>& live = nodes->live;
    for (size_t i = 0; i < live.size(); ++i) {
        if (SceneNode* node = live[i]) Log::Guard([&] { call(node); });
    }
}

void Lifecycle::AnnounceFocus(bool hasFocus) {
    ForEachLive([hasFocus](SceneNode* node) { node->OnAppFocus(hasFocus); });
}

void Lifecycle::AnnouncePause(bool isPaused) {
    ForEachLive([isPaused](SceneNode* node) { node->OnAppPause(isPaused); });
}

void Lifecycle::AnnounceQuit() {
    ForEachLive([](SceneNode* node) { node->OnAppQuit(); });
    // Routines go while everything that their locals refer to still stands.
    ForEachLive([](SceneNode* node) { node->StopAllCoroutines(); });
}

}  // namespace tessel
