#pragma once

#include <malloc.h>

#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/system/AudioOutput.h"
#include "support/SceneTest.h"

namespace tessel {

/// An empty stage with the texts loaded and the sounds recorded.
class WidgetTest : public SceneTest {
protected:
    WidgetTest() {
        Localization::SetLanguageCode("english");
        Load("AudioManager {}");
        Advance(0.1);
    }

    /// The node of that name, visible or not.
    template <class T = QQuickItem>
    T* Named(const QString& name) {
        return Require(qobject_cast<T*>(Scene::FindByName(Stage::Current().Canvas(), name)), qPrintable(name));
    }

    /// The heap's blocks in use, those with pages of their own included.
    static qint64 InUse() {
        const struct mallinfo2 heap = mallinfo2();
        return qint64(heap.uordblks + heap.hblkhd);
    }

    /// What one copy of `qml` holds once drawn, in bytes, over a few hundred copies; `index` places each.
    double Weigh(const QString& qml) {
        constexpr int copies = 300;
        const auto make = [&](int count) {
            Load(QString("Item { Repeater { model: %1; delegate: %2 } }").arg(count).arg(qml));
            DrawOnce();
            Step();
            DrawOnce();
        };
        // What the first copy makes once (the type, its bindings' code, the font's glyphs) is made here first.
        make(3);
        const qint64 before = InUse();
        make(copies);
        return double(InUse() - before) / copies;
    }

    /// The sounds since the last call.
    static QStringList Heard() {
        QStringList sounds =
            std::exchange(static_cast<RecordingAudioOutput&>(IAudioOutput::LocalProvider()).played, {});
        sounds.removeAll("music");
        return sounds;
    }
};

}  // namespace tessel
