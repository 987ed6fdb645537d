/*
 * Sets the data folder and any configuration override before the stage exists, then puts the
 * loading scene on its Overlay layer.
 */
#include "app/startup/Application.h"

#include "app/config/GameConfigs.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/system/Files.h"
#include "platform/system/PerRun.h"
#include "platform/system/Tasks.h"

namespace tessel {

Application::Application(QQuickWindow& window, const Options& options) {
    Files::SetDataFolder(options.dataFolder);
    if (!options.configFile.isEmpty()) GameConfigs::Instance().OverrideFromFile(options.configFile);
    stage = std::make_unique<Stage>(window);
    Instantiate("Scenes/Loading", stage->Layer("Overlay"));
}

Application::~Application() {
    // Reset by hand: left to member destruction, the stage would outlive this body and so
    // EndRun().
    stage.reset();
    Tasks::Abandon();
    EndRun();
}

}  // namespace tessel
