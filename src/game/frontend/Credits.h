#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

namespace zdr {

// A style the credits entries name in their "format" attribute.
struct CreditsStyle {
    std::string name;
    engine::GuiStyle style;
    void Reflect(engine::Reflector& r) {
        r.Field("name", name);
        r.Field("style", style);
    }
};

// The credits roll: names and entries from two XML texts, scrolled up
// inside a framed panel that closes itself when the last line has passed.
class Credits : public engine::Component {
public:
    enum class EntryType { Image = 0, Text = 1 };
    struct Entry {
        EntryType Type = EntryType::Text;
        std::string Text;
        engine::GuiStyle Style;
        engine::TexturePtr Texture;
        engine::Rect Rect;
        float TextOffset = 0;  // the style's top padding: the text sits this far below its rectangle's top
    };

    engine::TextAssetPtr NamesFile;
    engine::TextAssetPtr EntriesFile;
    float SpeedFactor = -100;
    engine::TexturePtr MiddlePart;
    engine::Rect MiddleRect;
    engine::TexturePtr TopPart;
    engine::Rect TopRect;
    engine::TexturePtr BottomPart;
    engine::Rect BottomRect;
    std::vector<CreditsStyle> Styles;

    float LastY = 0, LastYLogo = 0, BaseX = 0;
    bool DataLoaded = false;
    std::vector<Entry> Entries;
    std::vector<float> EntriesOriginalY;
    std::map<std::string, std::string> Names;
    bool StartMoving = false, StartExiting = false;
    static constexpr float ExitTimerInterval = 1.5f;
    static constexpr float PauseTimerInterval = 1.5f;
    float ExitTimer = 0, PauseTimer = 0;
    int Padding = 0;
    float FontSize = 16, FinalWidth = 0, FinalHeight = 0;
    float DefaultWidth = 1024, DefaultHeight = 768;
    int LinesCont = 0;
    float LastLineSpace = 420;

    void LoadData();
    // Both return false (after an error naming the file) when the text is missing or no XML.
    bool LoadNames(std::string_view xml, const std::string& file);
    bool LoadEntries(std::string_view xml, const std::string& file);
    void RestoreEntriesY();
    const engine::GuiStyle* GetStyle(const std::string& styleName) const;
    static std::string GetTextureFilename(const std::string& attribPath) { return "textures/" + attribPath; }
    float CalculateFontSize(float adjust);

    Credits();
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
