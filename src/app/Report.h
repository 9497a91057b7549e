#pragma once

#include <string>

// One JSON object (a single line) describing the run's state at its end: what tools and tests read.
std::string BuildReport(int frame);
