// Checks of what the build's artgen run wrote into the generated folder.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneLoader.h"
#include "game/animation/AnimationComponents.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "tools/artgen/SheetLayout.h"

namespace fs = std::filesystem;
using namespace zdr;

namespace {

// Each path in these tests is joined to this root, which the build passes in as a macro, so the
// file does not compile without it.
const fs::path kGenerated = PRANKO_GENERATED_DIR;

// Binary mode hands over the bytes with no newline translation. A file that cannot be opened gives
// nullopt and an empty one gives an empty string, so the two cases stay apart.
std::optional<std::string> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Places a generated prefab in a scene through the game's own loader.
std::unique_ptr<engine::Scene> place(const std::string& prefab, std::string& errors) {
    // Has to come before the load, and runs again for each prefab placed, so registering the same
    // components repeatedly must be harmless.
    RegisterAnimationComponents();
    // The loader gets at files only through this callback, so a path it asks for is looked up
    // under the generated folder.
    engine::SceneLoader loader([](const std::string& path) { return readFile(kGenerated / path); });
    engine::SceneLoadReport report;
    // A scene of one object, passed as text. The prefab name is spliced in unquoted and the
    // indentation is part of the YAML; the object's name "It" is what the tests later pass to
    // Find.
    auto scene = loader.LoadFromText("scene: T\nversion: 1\nobjects:\n  - prefab: " + prefab + "\n    name: It\n",
                                     "T.yaml", report);
    // Gathered one per line, so a caller can print them when the scene comes back null.
    for (const auto& e : report.errors) errors += e.Text() + "\n";
    return scene;
}

// Pixels lie row by row with no padding between rows: in a picture 4 wide, pixel (1, 2) is at
// index 2 * 4 + 1 = 9.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // Cairo keeps an ARGB32 pixel as one native 32-bit number with alpha in the top byte, so the
    // shift is right on either byte order. The cast makes the index arithmetic run in size_t
    // instead of int.
    uint8_t alpha(int x, int y) const { return static_cast<uint8_t>(pixels[static_cast<std::size_t>(y) * width + x] >> 24); }
};

// Gives nullopt for a file that is missing or does not decode, which lets the caller name the
// sheet in its own failure message.
std::optional<Picture> load(const fs::path& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.string().c_str());
    // Cairo reports failure through a surface in an error state, not a null pointer, so the status
    // is what tells. That surface is still handed to destroy, as on the good path.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    Picture p;
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < p.height; ++y) {
        // The stride counts bytes, so it is added to the byte pointer before the cast to 32-bit
        // pixels. Copying by width drops whatever padding a row has.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        p.pixels.insert(p.pixels.end(), row, row + p.width);
    }
    cairo_surface_destroy(s);
    return p;
}

// Every animation of a controller: its sheet exists, is the grid it claims,
// and every frame sound exists.
template <class Controller>
void checkSheets(const Controller& c, const std::string& who) {
    // An ASSERT leaves only this function: the controller's remaining animations go unchecked, but
    // the calling test carries on.
    ASSERT_FALSE(c.Animations.empty()) << who;
    for (const auto& a : c.Animations) {
        std::string what = who + " " + std::string(StateName(a.Name));
        // Base path and file name are joined with no separator, so the base path has to bring its
        // own trailing slash. The same holds for SoundPath below.
        fs::path sheet = kGenerated / (c.BaseAnimationPath + a.TextureFileName + ".png");
        auto pic = load(sheet);
        ASSERT_TRUE(pic) << what << ": no sheet at " << sheet;
        // Guards the divisions by OriginalWidth further down.
        ASSERT_GT(a.OriginalWidth, 0) << what;
        // Cells must be whole pixels. A sheet 1300 pixels wide with 8 columns leaves 4 over and
        // fails, as its cells would be 162.5 wide.
        EXPECT_EQ(pic->width % a.SheetColumns, 0) << what;
        EXPECT_EQ(pic->height % a.SheetRows, 0) << what;
        // Pixels per original unit must agree in both directions: 800 x 400 drawn as 1000 x 500
        // gives 1.25 twice and passes, while 1000 x 400 would not.
        EXPECT_DOUBLE_EQ(pic->width / a.OriginalWidth, pic->height / a.OriginalHeight) << what << ": sheet stretched";
        // The small margin lets a sheet exactly at the cap pass even if the division rounds
        // upwards.
        EXPECT_LE(pic->width / a.OriginalWidth, artgen::SheetLayout::kMaxScale + 1e-6) << what << ": finer than it is drawn";
        EXPECT_GT(a.FrameRate, 0) << what;
        int cells = a.SheetColumns * a.SheetRows;
        // Cells count from 0 and EndFrame is itself a cell, so in a grid of 8 x 1 the highest
        // allowed value is 7. Pattern entries follow the same limit, and an empty pattern passes.
        EXPECT_LT(a.EndFrame, cells) << what;
        for (int cell : a.Pattern) EXPECT_LT(cell, cells) << what;
        for (const auto& s : a.Sounds)
            EXPECT_TRUE(fs::exists(kGenerated / (a.SoundPath + s.FileName + ".wav"))) << what << ": " << s.FileName;
    }
}

// One character prefab and the states it must have on top of kMoves.
struct CharacterCase {
    const char* prefab;
    std::vector<AnimationState> needed;
};

// Required of both characters. A state missing from a prefab fails the test, while extra states in
// the prefab are accepted.
const std::vector<AnimationState> kMoves = {
    AnimationState::Walk_Down, AnimationState::Walk_Left, AnimationState::Walk_Right, AnimationState::Walk_Up,
    AnimationState::Stand_Down, AnimationState::Stand_Left, AnimationState::Stand_Right, AnimationState::Stand_Up,
    AnimationState::Run_Down, AnimationState::Run_Left, AnimationState::Run_Right, AnimationState::Run_Up,
    AnimationState::WinGame, AnimationState::LoseGame};

TEST(GeneratedArt, CharacterPrefabsLoadWithEverySheetAndSound) {
    std::vector<CharacterCase> cases = {
        {"Characters/PrankoAnimations",
         {AnimationState::Hello, AnimationState::TrickLaugh, AnimationState::NoNo, AnimationState::WhatsUp,
          AnimationState::Search, AnimationState::TakeInventory, AnimationState::MakeTrick,
          AnimationState::FearLeftShort, AnimationState::FearRightShort}},
        {"Characters/GrumboldAnimations",
         {AnimationState::AngryEasyDown, AnimationState::AngryEasyUp, AnimationState::AngryHard,
          AnimationState::HitPawn, AnimationState::FearLeft, AnimationState::FearRight, AnimationState::WaitInFear}},
    };
    for (const auto& c : cases) {
        std::string errors;
        // The scene owns the controller fetched below as a raw pointer, so it has to stay alive to
        // the end of the loop body.
        auto scene = place(c.prefab, errors);
        ASSERT_TRUE(scene) << errors;
        auto* controller = scene->Find("It")->GetComponent<PawnAnimationController>();
        ASSERT_TRUE(controller) << c.prefab;
        checkSheets(*controller, c.prefab);
        // A fresh copy for each character, so one character's extra states are not demanded of the
        // next.
        std::vector<AnimationState> needed = kMoves;
        needed.insert(needed.end(), c.needed.begin(), c.needed.end());
        for (AnimationState s : needed) {
            bool found = std::any_of(controller->Animations.begin(), controller->Animations.end(),
                                     [&](const auto& a) { return a.Name == s; });
            EXPECT_TRUE(found) << c.prefab << " lacks " << StateName(s);
        }
        // Walking and running loop; a pawn could not keep walking otherwise.
        for (const auto& a : controller->Animations) {
            // Rests on the declaration order of the enumeration: whatever is numbered up to Run_Up
            // is held to Looping, so a one-shot state inserted before it would fail here.
            if (static_cast<int>(a.Name) <= static_cast<int>(AnimationState::Run_Up)) {
                EXPECT_EQ(a.Type, AnimationType::Looping) << c.prefab << " " << StateName(a.Name);
            }
        }
    }
}

TEST(GeneratedArt, DoorsCarryEveryPassOfBothCharacters) {
    // The key is spliced into state names. "Left" asks for PrankoDoorLeftEnter and
    // PrankoDoorLeftLeave, the same pair for Grumbold, and then DoorLeft and DoorLeftClosed.
    const std::map<std::string, std::string> doors = {{"Back", "Doors/DoorBackAnimations"},
                                                      {"Left", "Doors/DoorLeftAnimations"},
                                                      {"Right", "Doors/DoorRightAnimations"}};
    for (const auto& [side, prefab] : doors) {
        std::string errors;
        auto scene = place(prefab, errors);
        ASSERT_TRUE(scene) << errors;
        auto* c = scene->Find("It")->GetComponent<ItemAnimationController>();
        ASSERT_TRUE(c) << prefab;
        checkSheets(*c, prefab);
        // Compared as text, because the wanted names are put together from parts and not written
        // as enumerators.
        std::set<std::string> names;
        for (const auto& a : c->Animations) names.insert(std::string(StateName(a.Name)));
        for (const char* who : {"Pranko", "Grumbold"})
            for (const char* way : {"Enter", "Leave"})
                EXPECT_TRUE(names.count(std::string(who) + "Door" + side + way)) << prefab << " " << who << way;
        EXPECT_TRUE(names.count("Door" + side) && names.count("Door" + side + "Closed")) << prefab;
    }
}

TEST(GeneratedArt, ItemPrefabsLoadWithEverySheet) {
    // No states are prescribed for items: any non-empty set of animations passes if its sheets and
    // sounds hold up.
    for (const char* prefab : {"Items/FridgeAnimations", "Items/FlowerPotAnimations", "Items/ArmchairAnimations",
                               "Items/BucketAnimations"}) {
        std::string errors;
        auto scene = place(prefab, errors);
        ASSERT_TRUE(scene) << errors;
        auto* c = scene->Find("It")->GetComponent<ItemAnimationController>();
        ASSERT_TRUE(c) << prefab;
        checkSheets(*c, prefab);
    }
}

// Drawing that reaches a cell's edge was cut off there (or spills into the next cell).
TEST(GeneratedArt, NothingTouchesTheEdgeOfItsCell) {
    // Counts animations checked, so a sheet used by two of them counts twice.
    int sheets = 0;
    for (const char* dir : {"Prefabs/Characters", "Prefabs/Doors", "Prefabs/Items"}) {
        // Walks the folder instead of a fixed list, so a newly generated prefab is covered without
        // a change here.
        for (const auto& f : fs::directory_iterator(kGenerated / dir)) {
            std::string errors;
            // Rebuilds the name the loader expects: the folder "Prefabs/Doors" and the file stem
            // "DoorLeftAnimations" give "Doors/DoorLeftAnimations".
            std::string name = fs::path(dir).filename().string() + "/" + f.path().stem().string();
            auto scene = place(name, errors);
            ASSERT_TRUE(scene) << errors;
            auto* go = scene->Find("It");
            std::string base;
            // Common form for both controller types, so the pixel check is written once. A prefab
            // with neither controller leaves the list empty and adds nothing to the count.
            std::vector<std::tuple<std::string, int, int, int>> list;  // file, columns, rows, cells used
            if (auto* p = go->GetComponent<PawnAnimationController>()) {
                base = p->BaseAnimationPath;
                // EndFrame is the last cell's index, so the count is one more. Cells after it are
                // not looked at.
                for (const auto& a : p->Animations) list.emplace_back(a.TextureFileName, a.SheetColumns, a.SheetRows, a.EndFrame + 1);
            } else if (auto* i = go->GetComponent<ItemAnimationController>()) {
                base = i->BaseAnimationPath;
                for (const auto& a : i->Animations) list.emplace_back(a.TextureFileName, a.SheetColumns, a.SheetRows, a.EndFrame + 1);
            }
            for (const auto& [file, cols, rows, used] : list) {
                auto pic = load(kGenerated / (base + file + ".png"));
                ASSERT_TRUE(pic) << base << file;
                ++sheets;
                int cw = pic->width / cols, ch = pic->height / rows;
                for (int c = 0; c < used; ++c) {
                    // Cells run row by row: with 5 columns of 100 x 140 pixels, cell 7 is column 2
                    // of row 1 and starts at (200, 140).
                    int x0 = (c % cols) * cw, y0 = (c / cols) * ch;
                    int top = 0, bottom = 0, left = 0, right = 0;
                    for (int x = x0; x < x0 + cw; ++x) {
                        // Any alpha above zero counts, even the faint rim of an antialiased
                        // stroke.
                        top += pic->alpha(x, y0) > 0;
                        bottom += pic->alpha(x, y0 + ch - 1) > 0;
                    }
                    for (int y = y0; y < y0 + ch; ++y) {
                        left += pic->alpha(x0, y) > 0;
                        right += pic->alpha(x0 + cw - 1, y) > 0;
                    }
                    // The counts cannot be negative, so a zero sum means all four edges are empty.
                    // A corner pixel belongs to two edges and is counted in both.
                    EXPECT_EQ(top + bottom + left + right, 0) << base << file << " cell " << c << ": top " << top
                                                              << ", bottom " << bottom << ", left " << left
                                                              << ", right " << right;
                }
            }
        }
    }
    // Without a lower bound, folders with hardly any prefabs in them would let the loops pass
    // having checked next to nothing.
    EXPECT_GT(sheets, 50);
}

// A walk cycle whose cells repeat does not walk.
TEST(GeneratedArt, WalkAndRunCellsAllDiffer) {
    for (const char* who : {"Pranko", "Grumbold"}) {
        for (const char* move : {"Walk_Left", "Walk_Right", "Walk_Up", "Walk_Down", "Run_Left", "Run_Right"}) {
            auto pic = load(kGenerated / "Sprites/Characters" / who / (std::string(move) + ".png"));
            ASSERT_TRUE(pic) << who << " " << move;
            // Assumes all 8 cells stand in a single row, so a cell is as tall as the picture. A
            // change of that layout has to be followed here.
            int cols = 8, cw = pic->width / cols, ch = pic->height;
            std::set<std::vector<uint32_t>> seen;
            for (int c = 0; c < cols; ++c) {
                std::vector<uint32_t> cell;
                for (int y = 0; y < ch; ++y)
                    for (int x = c * cw; x < (c + 1) * cw; ++x) cell.push_back(pic->pixels[static_cast<std::size_t>(y) * pic->width + x]);
                // The set holds all earlier cells of the strip, so a repeat is caught even when it
                // is not next to its twin. One differing pixel is enough to pass.
                EXPECT_TRUE(seen.insert(cell).second) << who << " " << move << " cell " << c << " repeats";
            }
        }
    }
}

TEST(GeneratedArt, InventoryIconsFollowTheGamesPathRule) {
    for (const char* type : {"key", "egg", "glue", "marbles", "soap", "pins", "banana", "cactus"})
        for (const char* state : {"_norm", "_hov", "_pres"}) {
            // Builds names such as "I_key_norm.png"; 8 types in 3 states make 24 icons, and each
            // must be square.
            fs::path p = kGenerated / "inventory" / (std::string("I_") + type + state + ".png");
            auto pic = load(p);
            ASSERT_TRUE(pic) << p;
            EXPECT_EQ(pic->width, pic->height) << p;
        }
}

}  // namespace
