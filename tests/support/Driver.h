#pragma once

#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QVector2D>

#include "platform/system/Error.h"
#include "platform/system/Log.h"

namespace tessel {

/// An offscreen window on the virtual clock, and the fingers and eyes that use it. It never sleeps.
///
/// Controls are found by objectName among what is visible, front-most first; "InfoBox/Ok" is the "Ok" inside
/// "InfoBox". Whatever cannot be done throws, naming what the screen shows instead.
class Driver : public Tracked {
public:
    using Condition = std::function<bool()>;

    static constexpr double frameSeconds = 1.0 / 30;
    static constexpr double usualPatience = 10;

    Driver();
    virtual ~Driver();

    QQuickWindow& Window() { return window; }
    void Resize(QSize size);
    /// Lets what finds its place again after a change of shape come to rest, as a notice does that looks for its place
    /// a few times a second and glides there: waits until none of `watched` has moved for longer than that, a few
    /// seconds at most.
    void SettleAfterResize(const QStringList& watched = {"toast"});

    // Time.
    void Step(double seconds = frameSeconds);
    void Advance(double seconds);
    /// Long waits in which nothing has to look smooth: a few frames a second.
    void Skip(double seconds);
    void WaitFor(const Condition& condition, const QString& what, double patience = usualPatience);

    // Looking.
    QQuickItem* Find(const QString& path) const;
    QList<QQuickItem*> FindAll(const QString& path) const;
    bool IsShown(const QString& path) const { return Find(path); }
    /// Waits for it to show.
    QQuickItem* WaitFor(const QString& path, double patience = usualPatience);
    void WaitUntilGone(const QString& path, double patience = usualPatience);

    template <class T>
    T* Get(const QString& path) {
        return Require(qobject_cast<T*>(WaitFor(path)), qPrintable(path + " of that type"));
    }

    /// Every visible node of a type, in drawing order.
    template <class T>
    QList<T*> All(QQuickItem* root = nullptr) const {
        QList<T*> found;
        for (QQuickItem* item : Visible(root)) {
            if (T* node = qobject_cast<T*>(item)) found.append(node);
        }
        return found;
    }

    /// The visible labels' texts, of the whole screen or of one part.
    QStringList Texts(QQuickItem* root = nullptr) const;
    /// The texts inside a control, joined by spaces.
    std::string TextOf(const QString& path);
    /// Whether some visible label contains the text.
    bool Sees(const QString& text) const;
    /// Whether a text on the screen matches the pattern somewhere.
    bool Sees(const QRegularExpression& pattern) const;
    void WaitForText(const QString& text, double patience = usualPatience);

    // Touching. A tap waits a while for the control to be in reach, and fails if it stays covered or off the screen.
    void Tap(const QString& path);
    void Tap(QQuickItem* control);
    void TapText(const QString& text);
    /// Scrolls the list around the control until it is in view.
    void Reveal(const QString& path);
    /// Points are in canvas units from the middle, y up.
    void TapAt(QVector2D point);
    void Press(QVector2D point);
    void MoveTo(QVector2D point, double seconds = 0.2);
    void Release();
    void Drag(QVector2D from, QVector2D to, double seconds = 0.2);
    /// A point where a touch reaches the control, if there is one.
    std::optional<QVector2D> ReachablePoint(QQuickItem* control) const;
    /// Taps the field and types at its end.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key, const QString& text = {});
    void Back() { PressKey(Qt::Key_Escape); }

    // Pictures.
    /// Steps through that many seconds drawing as a window does, after each frame that changed the scene, and
    /// counts those frames. A shorter step stands for a window that steps faster than the journeys do.
    int FramesDrawnOver(double seconds, double step = frameSeconds);
    QImage Grab();
    /// Draws the screen, as the app does after a frame that changed it, and once more with the art that workers were
    /// drawing for it.
    void Draw();
    /// Draws a frame with what is ready, as the window does.
    void DrawOnce();
    /// What the frame drawn last shows, without drawing another.
    const QImage& LastFrame() const { return frame; }
    /// Draws the screen, and saves it as NAME.png when TESSEL_GALLERY names a folder. No time passes. A notice that
    /// it shows without its text is a problem.
    void Screenshot(const QString& name);

    /// Lets lines that contain `part` pass. Any other error, template warning or missing text is a problem.
    void AllowLog(const QString& part) { allowed.append(part); }
    bool WasLogged(const QString& part) const;
    const QStringList& Problems() const { return problems; }
    /// Drops what was logged so far, for a driver that runs far longer than a test.
    void ForgetLog() {
        logged.clear();
        problems.clear();
    }

protected:
    /// Lets the peer work. Returns how many pending requests it is holding back on purpose.
    virtual int PollPeer() { return 0; }

private:
    QList<QQuickItem*> Visible(QQuickItem* root) const;
    void Settle();
    void SendMouse(QEvent::Type type);
    void OnLogLine(const LogLine& line);
    [[noreturn]] void GiveUp(const QString& what);

    QQuickRenderControl renderControl;
    QQuickWindow window{&renderControl};
    QImage frame;
    bool isSceneChanged = false;
    QVector2D finger;
    bool isFingerDown = false;
    QStringList allowed;
    QStringList logged;
    QStringList problems;
};

}  // namespace tessel
