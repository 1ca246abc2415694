#pragma once
// The Java side's zoom report `ScaleMyView`: how much of the screen height (percent) the game
// may use. It may arrive on any thread, so it never touches the game's globals itself: the
// parsed value is queued under a lock and applied on the rendering thread at the start of the
// next frame (a director frame-start hook, installed by GameApp::start), before that frame's
// timers run the screens' zoom step.
//
// Applying a report p (rendering thread): a text without a number, or a p that would put a
// screen's vertical scale outside 0.5 .. 1.6 (frame/ZoomLimits.h), is ignored with a log line;
// otherwise
//   p == 100: iplus = extraIplus, isscaleInit = 0;
//   then, if Prev_ScalePixels is neither p nor p + 3, or isViewScale is 1:
//   log "View Scale Done", ScalePixels = p + 3, IsScaleWithAnimation = true, isscaleInit = 1,
//   log "%d scale" with p.

#include <optional>
#include <string>

class ZoomCallback {
public:
    // Any thread. Reports are applied in the order they arrived.
    static void ScaleMyView(const std::string& text);
    // The leading decimal integer of the text (after blanks, with an optional sign); 0 when
    // there are no digits; values beyond the int range are clamped to it.
    static int parsePercent(const std::string& text);
    // The same, or none when the text has no digits where the number should start.
    static std::optional<int> readPercent(const std::string& text);

    // Rendering thread: applies every queued report. Cheap when nothing is queued.
    static void applyPending();
    // Rendering thread: applies one report now (or logs why it is ignored).
    static void apply(int percent);
    // Hooks applyPending() into the director's frame start (once per director reset).
    static void installFrameHook();
};
