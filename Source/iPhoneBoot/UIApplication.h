#ifndef SOURCE_IPHONEBOOT_UIAPPLICATION_H
#define SOURCE_IPHONEBOOT_UIAPPLICATION_H

#include <chrono>
#include <vector>

#include "iPhoneBoot/CommandLine.h"
#include "iPhoneBoot/ScriptPlayer.h"

class CTrace;

// The application run loop on SDL: makes the window, the delegate and the
// view, delivers lifecycle, touch, key and gamepad events between frames and
// ticks the view's frame timer. Returns the process's exit code: 0 when
// the window closed, the script quit or the frame count was reached; 1 when
// the program could not start or a requested file could not be written.
// programStart is when main began (for the time to the first frame).
int UIApplicationMain(const TShellOptions& options, std::vector<TScriptEvent> script, CTrace* trace,
                      std::chrono::steady_clock::time_point programStart);

#endif
