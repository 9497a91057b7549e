/*
 * Turns the argument list into Options in one pass from left to right, and holds the help text. An
 * option that takes a value consumes the next argument by moving the loop's own index, so the loop
 * never sees that value as an option. The first argument that cannot be used ends the pass with
 * false and a message. What earlier arguments set stays in the result, so it is complete only
 * after true. A repeated option overwrites the earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {
// Accepts the text only when all of it is one number that fits T. Empty text, a leading blank, a
// leading plus and an overflow all fail.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: "12x" reads as 12 without an error, but stops at the x instead of the
    // end.
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures the index by reference, so taking a value also moves the loop past it.
        auto value = [&](std::string& into) {
            // A next argument starting with two dashes counts as an option, so "--seed --report"
            // reports a missing seed. One dash passes, which lets "--frames -5" reach the range
            // message below.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        // A folder or a file: an empty name would quietly mean the default one (the player's own folder).
        auto path = [&](std::string& into, const char* what) {
            // The value goes straight into the caller's field, before the empty check; on false
            // the message is already set.
            if (!value(into)) return false;
            if (!into.empty()) return true;
            error = a + " needs a " + what + ", not an empty name";
            return false;
        };
        std::string v;
        // Parsing goes on after help, so a bad argument later in the list still fails.
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--report") {
            out.report = true;
        } else if (a == "--debug") {
            out.debug = true;
        } else if (a == "--level-screen") {
            if (!value(v)) return false;
            if (v != "list" && v != "paged") {
                error = "--level-screen needs list or paged, not \"" + v + "\"";
                return false;
            }
            out.levelScreen = v;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return false;
            // The sign test is needed because int reads "-5" without an error; 0 is accepted.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number from 0 on, not \"" + v + "\"";
                return false;
            }
            out.frames = n;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return false;
            // No range test here: an unsigned type takes no minus sign, so "-1" already fails to
            // parse.
            if (!ParseNumber(v, s)) {
                error = "--seed needs a whole number from 0 on, not \"" + v + "\"";
                return false;
            }
            out.seed = s;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v)) return false;
            // Only the lower bound is checked here; ReadStartLevel looks the number up in the
            // level table.
            if (!ParseNumber(v, n) || n < 1) {
                error = "--level needs a level number from 1 on, not \"" + v + "\"";
                return false;
            }
            out.level = n;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            if (v != "en" && v != "cn") {
                error = "--lang needs en or cn, not \"" + v + "\"";
                return false;
            }
            out.lang = v;
        } else if (a == "--data-dir") {
            if (!path(out.dataDir, "folder")) return false;
        } else if (a == "--assets") {
            if (!path(out.assetsDir, "folder")) return false;
        } else if (a == "--level-file") {
            if (!path(out.levelFile, "file")) return false;
        } else if (a == "--params") {
            if (!path(out.params, "file")) return false;
        } else if (a == "--ads") {
            if (!path(out.ads, "file")) return false;
        } else if (a == "--input") {
            // A script may be empty; it is one argument, its tokens separated by blanks.
            if (i + 1 >= args.size()) {
                error = "--input needs a value";
                return false;
            }
            // Taken as it stands, even empty or starting with two dashes: "--input --report" makes
            // "--report" the script.
            out.input = args[++i];
        } else if (a == "--screenshot") {
            if (!path(out.screenshot, "file")) return false;
        } else {
            // Plain words end here too, and so does "--seed=5", since a value must be an argument
            // of its own.
            error = "unknown argument \"" + a + "\" (see --help)";
            return false;
        }
    }
    return true;
}

// Written by hand apart from the parser, so a new option has to be added in both. The parser takes
// --screenshot in every build, but it is listed only where the window backend is built in;
// elsewhere RunGame refuses it.
std::string HelpText() {
    return R"(snakegame: steer the snake, eat, ram bricks, reach the door.

Usage: snakegame [options]

  --help               show this text
  --headless           run without a window (automation, tests)
  --frames N           run N game frames, then exit (headless runs default to 600; a window runs until closed)
  --seed S             seed the random generator, so that a run can be replayed exactly
  --data-dir DIR       keep the player's profile in DIR instead of the user's data folder
  --assets DIR         load content from DIR instead of the assets folder found next to the game
  --params PATH        use this global-parameter file instead of the built-in one
  --ads PATH           use this ad settings file instead of the built-in one
  --lang en|cn         play in English or Chinese for this run (not stored)
  --level N            start level N at once (without it the game opens on the start screen)
  --level-file PATH    play this level file as the current level (its id is --level, 1 by default)
  --level-screen list|paged
                       the level selection by part (list, the default) or as pages to swipe through
  --debug              show the debug level panel: start any level, get coins, win the running level
  --input SCRIPT       scripted input: tokens FRAME:ACTION separated by blanks; ACTION is a key (W, A, S,
                       D, UP, DOWN, LEFT, RIGHT, ENTER, ESC), SWIPE_L, SWIPE_R, SWIPE_U, SWIPE_D,
                       TAP:OBJECT_NAME, or a notch of the mouse wheel, WHEEL_U or WHEEL_D (over the
                       middle of the screen, or WHEEL_D:OBJECT_NAME over that object)
  --report             at the end print one JSON object with the run's state (the last line of output)
)"
#ifdef SNAKE_HAVE_SDL
           R"(  --screenshot PATH    after the frames have run, save what the screen shows as PNG (offscreen when
                       headless)
)"
#endif
        ;
}
