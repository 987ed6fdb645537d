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
///     weigh [NAME]  "items N pictures N shown_mb X hidden_mb X largest_hidden_kb N": the items in the window, or
///                   under the item of that objectName whether it shows or not ("none" without one), the pixels that
///                   their shown and their hidden pictures hold for drawing, and the most that one hidden picture holds
///     renderer      how the window draws: "software", "opengl" or "other"
///     heap          "in_use_mb X held_mb X" and what each cache of pictures holds (Heap::Weigh)
///
/// A PATH names controls by objectName as the journeys do: "Login/Guest" is the "Guest" inside "Login", front-most
/// first.
namespace Inspector {

void StartIfAsked(QQuickWindow& window);

}  // namespace Inspector
}  // namespace tessel
