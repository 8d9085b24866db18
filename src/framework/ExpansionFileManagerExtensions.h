#pragma once

namespace QV {

class ExpansionFileManager;

// Starts the content check from the build's settings.
class ExpansionFileManagerExtensions {
public:
    static constexpr const char* kContentList = "ContentList.txt";
    static constexpr const char* kProbePicture = "Textures/Flags/english_normal.png";

    // The library is told where the content list lies (in the generated
    // folder) and the two folders it names, then initialised from the settings.
    static void Init(ExpansionFileManager& manager);
};

}  // namespace QV
