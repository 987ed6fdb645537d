#pragma once

class QQuickWindow;

namespace tessel {

/// Lets a program outside use the real window through the display's own input, for the tests and benchmarks that run
/// the app as players do. Only when TESSEL_INSPECT is set, it answers one line on standard output for each line that
/// arrives on standard input:
///
///     reach PATH    "X Y", a point in screen pixels where a press reaches the control, or "none"
///     shows PATH    "1" when such a control is visible, else "0"
///     frames        how many frames the window has drawn so far
///     weigh         "items N pictures N shown_mb X hidden_mb X": the items in the window, and the pixels that
///                   its shown and its hidden pictures hold for drawing
///
/// A PATH names controls by objectName as the journeys do: "Login/Guest" is the "Guest" inside "Login", front-most
/// first.
namespace Inspector {

void StartIfAsked(QQuickWindow& window);

}  // namespace Inspector
}  // namespace tessel
