#pragma once

#include <QString>
#include <memory>

class QQuickWindow;

namespace tessel {

class Stage;

/// One run of the app in a window, from the loading scene to the last saved preference.
class Application {
public:
    struct Options {
        /// Overrides the packaged configuration when given.
        QString configFile;
        QString dataFolder;
    };

    Application(QQuickWindow& window, const Options& options);
    ~Application();

private:
    std::unique_ptr<Stage> stage;
};

}  // namespace tessel
