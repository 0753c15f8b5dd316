#pragma once
// Every wait and time-out of the program goes through here. The program always runs at
// scale 1; tests shrink the waits of the radio protocol with a smaller scale.
#include "HTypes.h"

namespace HTiming {

void SetScale(double scale);
double GetScale();

// ms scaled by the current factor, at least 1 when ms is above 0.
int Scaled(int ms);

// Sleeps for the scaled time. With a wait hook installed the time is slept in slices of at
// most WAIT_SLICE_MS with the hook called between them; the time slept stays the same.
void Sleep(int ms);

// Called while the program waits on the radio, so that the windows of the user-interface
// thread stay drawn and answer the desktop; the window part installs it, null removes it.
using WaitHook = void (*)();
void SetWaitHook(WaitHook pfnHook);
BOOL HasWaitHook();
// Calls the hook, when one is installed.
void Pump();
constexpr int WAIT_SLICE_MS = 50;

// Milliseconds since an arbitrary start, monotonic.
DWORD GetTickCount();

}  // namespace HTiming
