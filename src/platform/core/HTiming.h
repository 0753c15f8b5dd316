#pragma once
// Every wait and time-out of the program goes through here. The program always runs at
// scale 1; tests shrink the waits of the radio protocol with a smaller scale.
#include "HTypes.h"

namespace HTiming {

void SetScale(double scale);
double GetScale();

// ms scaled by the current factor, at least 1 when ms is above 0.
int Scaled(int ms);

// Sleeps for the scaled time.
void Sleep(int ms);

// Milliseconds since an arbitrary start, monotonic.
DWORD GetTickCount();

}  // namespace HTiming
