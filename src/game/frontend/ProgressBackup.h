#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"

namespace zdr {

// Backs the player's progress (settings and level records) up into the
// platform's save slot and brings it back, from the settings page. The
// window's place is this machine's and stays out of it. Shows how the last
// one went.
class ProgressBackup : public engine::Component {
public:
    static constexpr int32_t kSlot = 0;
    static constexpr const char* kDoneBackupKey = "BACKUP_DONE";
    static constexpr const char* kDoneRestoreKey = "RESTORE_DONE";
    static constexpr const char* kNoneKey = "BACKUP_NONE";
    static constexpr const char* kFailedKey = "BACKUP_FAILED";
    static constexpr const char* kWorkingKey = "BACKUP_WORKING";

    engine::Rect TextRect;  // fractions of the screen until Start
    engine::GuiStyle TextStyle;

    void Start() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

    // The one in the running scene, if any.
    static ProgressBackup* InScene();
    void StartBackup();
    void StartRestore();
    const std::string& statusKey() const { return status_; }

    // The progress as text lines ("i|f|s key value") and back; false for a damaged text.
    static std::string Serialize();
    static bool Apply(const std::string& text);
    // Every key the progress is kept under.
    static std::vector<std::string> Keys();

private:
    // The platform ready and the slots known; `ok` says whether they are, `busy_` whether to go on.
    engine::Routine Begin(std::shared_ptr<bool> ok);
    engine::Routine Backup();
    engine::Routine Restore();
    bool Ready();

    std::string status_;
    bool busy_ = false;
};

}  // namespace zdr
