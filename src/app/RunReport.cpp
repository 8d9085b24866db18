#include "app/RunReport.h"

#include <nlohmann/json.hpp>

namespace app {

std::string RunReport::ToJson(const std::string& scene, const engine::RunOutcome& o, double gameTime, long frames) {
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
    return j.dump(2) + "\n";
}

}  // namespace app
