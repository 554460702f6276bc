// Ctrl+C, SIGTERM and SIGHUP during an image: the handler only notes the
// signal (all a handler may safely do), and the image's progress, told of
// every file and every piece written, asks whether one came and stops.
#pragma once

// From here on the three signals are noted instead of ending the program,
// except one the program was started with ignored (as nohup does), which stays so.
void NoteInterruptions();

// The signal noted, 0 while none came.
int Interruption();

// The exit status after it, as a shell gives a program the signal ended: 128 + the number.
inline int InterruptedStatus(int signal)
{
    return 128 + signal;
}
