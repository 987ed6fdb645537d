#include "platform/scene/DrawingBackend.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>

#include "platform/system/Log.h"

namespace tessel::DrawingBackend {
namespace {

QString OpenGlRendererOfThisMachine() {
    QOpenGLContext context;
    if (!context.create()) return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

}  // namespace

bool IsSoftwareRasterizer(const QString& openGlRenderer) {
    // Mesa names them "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe" and "Software Rasterizer" (swrast).
    static const QRegularExpression rasterizers(R"(\b(llvmpipe|softpipe|swrast|software rasterizer)\b)",
                                                QRegularExpression::CaseInsensitiveOption);
    return rasterizers.match(openGlRenderer).hasMatch();
}

Choice Choose(const Machine& machine) {
    if (machine.environmentChooses || !machine.openGlRenderer) return Choice::QtDefault;
    return IsSoftwareRasterizer(machine.openGlRenderer()) ? Choice::Software : Choice::QtDefault;
}

Choice ChooseForThisMachine() {
    QString renderer;
    const Machine machine{
        .environmentChooses =
            qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"),
        .openGlRenderer = [&renderer] { return renderer = OpenGlRendererOfThisMachine(); },
    };
    const Choice choice = Choose(machine);
    if (choice == Choice::Software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info("Draws with Qt Quick's software renderer, since OpenGL here is " + renderer);
    }
    return choice;
}

}  // namespace tessel::DrawingBackend
