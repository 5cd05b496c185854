#pragma once
// The host program's user-interface loop. A module's windows live on it: modal ones
// run inside the export call, modeless ones after it returns.
#include <string>
#include <vector>

namespace vcl {

// Whether the windows can be shown: the platform Qt would use (QT_QPA_PLATFORM, else the
// desktop's) has a display to reach. Looked at without creating the application object,
// which would end the process on the spot when there is none. An X server found stays
// connected until InitEventLoop.
bool DisplayAvailable();
// Creates the application object before any module is loaded.
void InitEventLoop(int& argc, char** argv);
// Runs the loop while some top-level window is visible.
void RunWhileWindowsOpen();
// The titles of the visible top-level windows, whichever module made them (a window of a
// loaded module is one of the application's like the host's own).
std::vector<std::string> VisibleWindowTitles();
// Ends the application object (after the modules are unloaded).
void ShutdownEventLoop();

}  // namespace vcl
