#pragma once
#include <functional>
#include <string>

namespace zdr {

// How a run stands, as the referee sees it. The program reports it at the
// end of a run; the running level's referee registers a provider. Without
// one the run is "running" with zeros.
struct RunOutcome {
    std::string result = "running";  // "won", "lost", "time-up" or "running"
    int tricksDone = 0;
    int tricksTotal = 0;
    int rating = 0;
    std::string messageKey;  // the result message's text key
    std::string caughtBy;    // who caught the player; empty when nobody did
    double clock = 0;        // the level's clock: seconds played, or left in a timed game
    bool timed = false;      // the clock counts down

    using Provider = std::function<RunOutcome()>;
    static void SetProvider(Provider p);
    static void ClearProvider();
    static bool hasProvider();
    static RunOutcome Current();
};

}  // namespace zdr
