#pragma once
// One radio session request run through the session dialog the way the main window's commands
// run it: the request with the port settings of the program, the dialog made the active window
// or kept hidden, and the keys pressed while the session ran thrown away afterwards.
#include "HComRequest.h"
#include "HTypes.h"

class HQD71CommunicationDialog;

namespace HRadioSession {

enum HRunFlags : int {
    RUN_ACTIVATE = 1,   // the session window becomes the active window
    RUN_HIDDEN = 2,     // the session window stays hidden
    RUN_DROP_KEYS = 4,  // keys pressed during the session are dropped
};

// A new request of the event on the configured port, with its buffers (neither is owned).
HComRequest* NewRequest(int nEvent, BYTE* pWorkBuffer, BYTE* pImage);

// Sends the request (which the dialog then owns) and gives the session's result; the window
// is destroyed afterwards.
int Run(HQD71CommunicationDialog& dialog, HComRequest* pRequest, int nFlags);

// Key presses waiting in the queue are taken out and ignored.
void DropKeyPresses();

}  // namespace HRadioSession
