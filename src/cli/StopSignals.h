#pragma once

namespace pellorin {

// While one lives, SIGINT and SIGTERM ask the run to stop at its next step instead of ending the
// process where it stands, so that it can leave the output as it found it; a second signal ends
// the process at once. The handlers before it are put back when it goes.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal received while one lived, or 0. Safe from any thread.
    static int Received();
};

// Once the run has stopped: ends the process by the signal received, as the signal itself would
// have (the shell then sees 130 for SIGINT and 143 for SIGTERM); 128 + the signal should it not end.
int EndByTheSignal();

}  // namespace pellorin
