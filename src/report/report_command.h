// The report run of the program: `varodex --report ...` writes the progress report and ends
// without opening a window.
#pragma once

#include <optional>

namespace varodex::report {

// When the arguments ask for a report, writes it (or shows the report's help) and gives
// the exit status; nullopt when they do not, and the game starts as usual. Call it before
// any Qt application object exists: the report makes its own, on the offscreen platform.
std::optional<int> run_report_if_asked(int argc, char** argv);

}  // namespace varodex::report
