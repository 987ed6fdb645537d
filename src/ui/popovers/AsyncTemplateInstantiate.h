#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/system/Clock.h"

namespace tessel {

/// A base for lists that create their items a slice at a time, so that a long one stalls no frame.
class AsyncTemplateInstantiate : public SceneNode {
protected:
    template <class T>
    Routine CreateItemsCoroutine(QList<T> itemList, std::function<void(const T&)> addItemAction,
                                 Callback updateItemsAction, float upteItemsWaitInterval, Callback onCreateComplete) {
        double sliceStart = Clock::RealSeconds();
        bool hasEndedSlice = false;
        for (const T& item : itemList) {
            addItemAction(item);
            hasEndedSlice = Clock::RealSeconds() >= sliceStart + upteItemsWaitInterval;
            if (!hasEndedSlice) continue;
            if (updateItemsAction) updateItemsAction();
            sliceStart = Clock::RealSeconds();
            co_await NextFrame();
        }
        if (!hasEndedSlice && updateItemsAction) updateItemsAction();
        if (onCreateComplete) onCreateComplete();
    }
};

}  // namespace tessel
