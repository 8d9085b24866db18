#pragma once
#include <optional>
#include <string>

namespace artgen {

// Which way a figure looks: Down is towards the player.
enum class Facing { Down, Left, Right, Up };

std::optional<Facing> ParseFacing(const std::string& text);
const char* FacingName(Facing f);

}  // namespace artgen
