#pragma once

#include <QString>
#include <functional>

namespace tessel {

/// Chooses how Qt Quick draws the window, once, before the first window exists.
///
/// Where OpenGL is only a rasterizer on the processor, Qt Quick's software renderer draws the same scene for a
/// fraction of the work, since it repaints only what changed and swaps no full frames.
namespace DrawingBackend {

enum class Choice { QtDefault, Software };

struct Machine {
    /// The environment names a backend: QT_QUICK_BACKEND or QSG_RHI_BACKEND.
    bool environmentChooses = false;
    /// Asked only when needed, since opening an OpenGL context costs time; empty without OpenGL.
    std::function<QString()> openGlRenderer;
};

/// Whether an OpenGL renderer of that name draws on the processor: Mesa's llvmpipe, softpipe and swrast.
bool IsSoftwareRasterizer(const QString& openGlRenderer);

Choice Choose(const Machine& machine);

/// Starts asking OpenGL which renderer it has, in a process of its own: opening a context loads the driver, which a
/// program that then draws in software would carry for nothing, tens of megabytes where it is llvmpipe. Call it
/// before the application object and any thread exist; where it cannot ask so, the choice asks in this process.
void StartAsking(int argc, char** argv);

/// Looks at this machine and applies the choice. Call it after the application object and before the first window.
Choice ChooseForThisMachine();

}  // namespace DrawingBackend
}  // namespace tessel
