/*
 * Looks up motions by name in one table of function pointers and calls the one found for a given
 * cell. The lookups share that table, so a motion added there is at once known to Has, Names and
 * Make.
 */
#include "tools/artgen/MotionLibrary.h"

#include <map>

#include "tools/artgen/Motions.h"

namespace artgen {

namespace {
using Fn = Pose (*)(const MotionContext&);
// Built on the first call and kept until the program ends. Being local to the function, it is
// ready even if another static object asks for it during start-up.
const std::map<std::string, Fn>& table() {
    static const std::map<std::string, Fn> t = {
        {"stand", motions::Stand},       {"walk", motions::Walk},           {"sneak", motions::Sneak},
        {"run", motions::Run},           {"hello", motions::Hello},         {"laugh", motions::Laugh},
        {"nono", motions::NoNo},         {"shrug", motions::Shrug},         {"puzzled", motions::Puzzled},
        {"search", motions::Search},     {"take", motions::Take},           {"trick", motions::Trick},
        {"trick_low", motions::TrickLow}, {"look_around", motions::LookAround}, {"fix", motions::Fix},
        {"fear", motions::Fear},         {"fear_loop", motions::FearLoop},  {"win", motions::Win},
        {"lose", motions::Lose},         {"angry_easy", motions::AngryEasy}, {"angry_hard", motions::AngryHard},
        {"hit", motions::Hit},           {"hide_in", motions::HideIn},      {"hide_out", motions::HideOut},
        {"piano", motions::Piano},       {"phone", motions::Phone},         {"kick", motions::Kick},
        {"sniff", motions::Sniff},       {"sunbathe", motions::Sunbathe},   {"lotion", motions::Lotion},
        {"doze", motions::Doze},
    };
    return t;
}
}  // namespace

bool MotionLibrary::Has(const std::string& name) { return table().count(name) > 0; }

// The names come out in alphabetical order, since the map is sorted by key.
std::vector<std::string> MotionLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [name, fn] : table()) out.push_back(name);
    return out;
}

// Callers that must tell a misspelt name from a real one have to ask Has first, because the
// fallback reports nothing.
Pose MotionLibrary::Make(const std::string& name, const MotionContext& c) {
    auto it = table().find(name);
    return it == table().end() ? motions::Stand(c) : it->second(c);
}

}  // namespace artgen
