#include "app/RunReport.h"

#include <nlohmann/json.hpp>

namespace app {

std::string RunReport::ToJson(const std::string& scene, const zdr::RunOutcome& o, double gameTime, long frames) {
    nlohmann::ordered_json j;
    j["scene"] = scene;
    j["result"] = o.result;
    j["tricks_done"] = o.tricksDone;
    j["tricks_total"] = o.tricksTotal;
    j["rating"] = o.rating;
    j["message_key"] = o.messageKey;
    j["game_time"] = gameTime;
    j["caught_by"] = o.caughtBy.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(o.caughtBy);
    j["clock"] = o.clock;
    j["timed"] = o.timed;
    j["frames"] = frames;
    // Scene names come from file names and files, which need not be UTF-8.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace app
