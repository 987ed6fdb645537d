/*
 * Finds out which renderer OpenGL would use and switches Qt Quick to its software renderer when
 * that one is a processor rasterizer. On Linux, StartAsking forks a child that opens the context
 * and writes the renderer's name into a pipe, and ChooseForThisMachine later reads it, waiting if
 * need be. Where no child was started, the choice opens a context in this process instead. The two
 * calls share `question`, whose `asker` is above zero only while a child's answer is still to be
 * collected.
 */
#include "platform/scene/DrawingBackend.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>

#include "platform/system/Log.h"

#ifdef Q_OS_LINUX
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace tessel::DrawingBackend {
namespace {

bool EnvironmentChooses() {
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

// Needs a QGuiApplication. Every failure gives an empty string, which matches no rasterizer, so a
// machine without a working context keeps Qt's default.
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

#ifdef Q_OS_LINUX
/// The process that asks OpenGL, and the end of the pipe on which it answers.
struct Question {
    pid_t asker = -1;
    int answer = -1;
};

Question question;

// Only the name travels back: the driver, tens of megabytes of it with its compiler, stays in the asker.
[[noreturn]] void AnswerAndExit(int argc, char** argv, int answer) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QGuiApplication gui(argc, argv);
    const QByteArray renderer = OpenGlRendererOfThisMachine().toUtf8();
    // A pipe may take fewer bytes than offered, so the loop goes on from where the last write
    // stopped.
    for (qsizetype written = 0; written < renderer.size();) {
        const ssize_t count = ::write(answer, renderer.constData() + written, size_t(renderer.size() - written));
        if (count <= 0) break;
        written += count;
    }
    ::_exit(0);
}

QString ReadAnswer() {
    constexpr int patienceMs = 10'000;
    QByteArray renderer;
    pollfd waiting{.fd = question.answer, .events = POLLIN, .revents = 0};
    char chunk[256];
    for (;;) {
        // The limit applies to each wait, not to the whole answer. On a timeout the child is
        // killed, so that the waitpid below cannot hang on a stuck driver.
        if (::poll(&waiting, 1, patienceMs) <= 0) {
            ::kill(question.asker, SIGKILL);
            // Half a name could mislead the match; an empty one leaves Qt's default.
            renderer.clear();
            break;
        }
        const ssize_t count = ::read(question.answer, chunk, sizeof chunk);
        // Zero means that the child has closed its end, so the name is complete.
        if (count <= 0) break;
        renderer.append(chunk, count);
    }
    ::close(question.answer);
    ::waitpid(question.asker, nullptr, 0);
    // A later call then finds no asker and opens a context here instead of reading a closed pipe.
    question = {};
    return QString::fromUtf8(renderer);
}
#endif

}  // namespace

bool IsSoftwareRasterizer(const QString& openGlRenderer) {
    // Mesa names them "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe" and "Software Rasterizer" (swrast).
    static const QRegularExpression rasterizers(R"(\b(llvmpipe|softpipe|swrast|software rasterizer)\b)",
                                                QRegularExpression::CaseInsensitiveOption);
    return rasterizers.match(openGlRenderer).hasMatch();
}

Choice Choose(const Machine& machine) {
    // Tested before the function is called, so a backend named in the environment spares the cost
    // of asking.
    if (machine.environmentChooses || !machine.openGlRenderer) return Choice::QtDefault;
    return IsSoftwareRasterizer(machine.openGlRenderer()) ? Choice::Software : Choice::QtDefault;
}

void StartAsking(int argc, char** argv) {
#ifdef Q_OS_LINUX
    if (EnvironmentChooses() || question.asker > 0) return;
    int ends[2];
    if (::pipe(ends) != 0) return;
    const pid_t asker = ::fork();
    if (asker == 0) {
        ::close(ends[0]);
        AnswerAndExit(argc, argv, ends[1]);
    }
    ::close(ends[1]);
    // The parent has just given up its writing end: while it held one, reading would never reach
    // the end of the pipe.
    if (asker < 0) {
        ::close(ends[0]);
        return;
    }
    question = {asker, ends[0]};
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

Choice ChooseForThisMachine() {
    QString renderer;
    const Machine machine{
        .environmentChooses = EnvironmentChooses(),
        .openGlRenderer =
            [&renderer] {
#ifdef Q_OS_LINUX
                // The assignment also keeps the name in `renderer`, for the log line below.
                if (question.asker > 0) return renderer = ReadAnswer();
#endif
                return renderer = OpenGlRendererOfThisMachine();
            },
    };
    const Choice choice = Choose(machine);
    if (choice == Choice::Software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info("Draws with Qt Quick's software renderer, since OpenGL here is " + renderer);
    }
    return choice;
}

}  // namespace tessel::DrawingBackend
