/*
 * Checks that the renderer's name decides between software drawing and Qt's default, unless the
 * environment has chosen already. The name comes from a callback in Machine, so the tests need no
 * OpenGL and can see whether it was asked for.
 */
#include <gtest/gtest.h>

#include "platform/scene/DrawingBackend.h"

namespace tessel {
namespace {

using DrawingBackend::Choice;
using DrawingBackend::Machine;

TEST(DrawingBackend, OnlyARasterizerOnTheProcessorTurnsToSoftwareDrawing) {
    // The AMD name contains "LLVM" just as llvmpipe's does, so that word alone must not decide. An
    // empty name keeps Qt's default.
    const struct {
        const char* renderer;
        bool isSoftware;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl", false},
        {"", false},
    };
    for (const auto& [renderer, isSoftware] : cases) {
        EXPECT_EQ(DrawingBackend::IsSoftwareRasterizer(renderer), isSoftware) << renderer;
        const Machine machine{.openGlRenderer = [renderer] { return QString(renderer); }};
        EXPECT_EQ(DrawingBackend::Choose(machine), isSoftware ? Choice::Software : Choice::QtDefault) << renderer;
    }
}

TEST(DrawingBackend, ThePlayersEnvironmentDecidesWithoutAskingOpenGl) {
    bool asked = false;
    const Machine chosen{.environmentChooses = true, .openGlRenderer = [&asked] {
                             asked = true;
                             return QString("llvmpipe (LLVM 15.0.6, 256 bits)");
                         }};
    // The callback would name a software rasterizer, so this result can only come from the
    // environment's flag.
    EXPECT_EQ(DrawingBackend::Choose(chosen), Choice::QtDefault);
    EXPECT_FALSE(asked);
    EXPECT_EQ(DrawingBackend::Choose(Machine{}), Choice::QtDefault);
}

}  // namespace
}  // namespace tessel
