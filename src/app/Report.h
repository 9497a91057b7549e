#pragma once

#include <optional>
#include <string>

// One JSON object (a single line) describing the run's state at its end: what tools and tests read. With
// `startMs`, it tells how long the program took from its start to its first frame on the screen.
std::string BuildReport(int frame, std::optional<double> startMs = std::nullopt);
