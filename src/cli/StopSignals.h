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

    // The signal received, or 0. Safe from any thread.
    static int Received();
};

// "SIGINT", "SIGTERM".
const char* SignalName(int signal);

}  // namespace pellorin
