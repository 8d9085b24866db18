#pragma once
#include <cstdint>

namespace QV::ContentManagement {

// The content packages of this build: the base game alone.
enum class DLC : int32_t { BASE_GAME = 0 };
enum class DlcInstallState : int32_t { UNKNOWN = -1, NOT_INSTALLED = 0, DOWNLOADING = 1, INSTALLED = 2 };
enum class DlcLoadState : int32_t { UNKNOWN = -1, NOT_LOADED = 0, LOADED = 1, LOADING = 2, UNLOADING = 3 };

}  // namespace QV::ContentManagement
