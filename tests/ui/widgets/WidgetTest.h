#pragma once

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

    /// The sounds since the last call.
    static QStringList Heard() {
        QStringList sounds =
            std::exchange(static_cast<RecordingAudioOutput&>(IAudioOutput::LocalProvider()).played, {});
        sounds.removeAll("music");
        return sounds;
    }
};

}  // namespace tessel
