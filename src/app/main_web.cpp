// The game in a browser: the same run as the desktop's, with the page's canvas, sound, input and storage, and
// the frame loop on the browser's animation frames.

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/Report.h"
#include "platform/Application.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebStorage.h"

namespace {
// The page's address may choose these; anything else there is the player's typing and is refused.
bool AllowedOnThePage(const Options& o) {
    return !o.help && !o.headless && !o.frames && o.dataDir.empty() && o.assetsDir.empty() &&
           o.levelFile.empty() && o.params.empty() && o.ads.empty() && o.input.empty() && !o.report &&
           o.screenshot.empty();
}

// Reads the page's address: ?seed=S, ?lang=en|cn, ?level=N. A bad address is reported and ignored.
Options PageOptions() {
    Options options;
    std::string error;
    const std::vector<std::string> args = engine::PageArguments();
    if (args.empty()) return options;
    if (!ParseCommandLine(args, options, error) || !AllowedOnThePage(options)) {
        engine::Log::Error("the page's address asks for what the game cannot do (" +
                           (error.empty() ? std::string("only seed, lang and level can be chosen") : error) +
                           "); starting as usual");
        return Options{};
    }
    return options;
}
}  // namespace

int main() {
    engine::Log::SetEcho(true);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    const Options options = PageOptions();

    std::ostringstream err;
    if (LoadContent(options, "/assets", err) != 0) {
        engine::Log::Error(err.str());
        return 1;
    }
    SetUpRun(options);
    engine::Preferences::Open(std::make_unique<engine::WebStorage>("snakegame.prefs"));
    engine::Application::systemLanguage(engine::BrowserLanguage());
    RunStart start;
    if (ReadStartLevel(options, start, err) != 0) {
        engine::Log::Error(err.str());
        start = RunStart{};
    }

    engine::WebBackend& backend = engine::WebBackend::Start();
    WatchLifecycle();
    // A phone has no keys: the first level's steering hint shows the swipe alone.
    StartGame(options, start, false);

    // The loop lives as long as the page: main returns and the browser calls the game on each animation
    // frame.
    static engine::FrameLoop loop(&backend);
    backend.statusProvider([] { return BuildReport(loop.framesRun()); });
    backend.RunOnAnimationFrames(loop);
    return 0;
}
