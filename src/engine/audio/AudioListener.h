#pragma once

namespace engine {

// The one listener: muting it silences everything, including sounds started later
// and sounds of a backend that starts later.
class AudioListener {
public:
    static void SetMuted(bool muted);
    static bool muted();
};

}  // namespace engine
