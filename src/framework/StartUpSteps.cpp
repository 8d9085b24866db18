#include "framework/StartUpSteps.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "framework/ExpansionFileManager.h"
#include "framework/ExpansionFileManagerExtensions.h"
#include "framework/Language.h"

namespace QV {

engine::Routine StartUpSteps::CheckAndProbe(std::shared_ptr<State> state) {
    ExpansionFileManager& files = *ExpansionFileManager::Instance();
    ExpansionFileManagerExtensions::Init(files);
    auto result = std::make_shared<ExpansionFileManager::Result>();
    engine::Routine check = files.CheckExpansionFiles(result);
    co_await check;
    state->checked = true;
    state->contentWhole = result->ok;
    if (!result->ok && result->damaged.empty()) {
        engine::Log::Warning("The game's content was not checked");
    } else if (!result->ok) {
        // Damaged files are the author's or the installer's business; the probe decides whether we can run.
        std::string names;
        for (const std::string& n : result->damaged) names += "\n  " + n;
        engine::Log::Error("The game's content did not pass its check:", names);
    }
    for (;;) {
        co_await engine::WaitSeconds{kProbeInterval};
        ++state->probes;
        // Asked quietly first: a missing picture is said once below, not at every try.
        if (engine::Resources::HasTexture(kProbePicture) && engine::Resources::LoadTexture(kProbePicture)) {
            state->readable = true;
            co_return;
        }
        // What arrives later (a drive mounted, an unpacking finished) shows only once forgotten.
        engine::Vfs::Refresh();
        if (state->probes == 1)
            engine::Log::Warning("The picture ", kProbePicture, " cannot be read yet; trying again every ",
                                 kProbeInterval, " s");
        if (state->probes >= kMaxProbes) {
            engine::Log::Error("The picture ", kProbePicture, " could not be read in ", kMaxProbes,
                               " tries; the game's content is not there");
            state->failed = true;
            co_return;
        }
    }
}

std::string StartUpSteps::FailureText() {
    // Quietly: a table for the country is not expected, the language's or English is.
    Language::Load(kFrameworkTexts, std::nullopt,
                   [](const std::string& path) { return engine::Vfs::ReadText(path + ".txt"); });
    const std::string text = Language::Get("CONTENT_UNREADABLE");
    return text == "CONTENT_UNREADABLE" ? "The game's pictures cannot be read. Please install the game again." : text;
}

}  // namespace QV
