#include "framework/RuntimeSettings.h"

namespace QV {

RuntimeSettings& RuntimeSettings::Current() {
    static RuntimeSettings settings;
    return settings;
}

}  // namespace QV
