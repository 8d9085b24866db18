/*
 * Feeds small YAML descriptions of characters, items, sounds and pictures to DescriptionReader and
 * checks what it makes of them. Good text must leave the Diagnostics empty and fill the reader's
 * lists of sheet sets or menu pictures; faulty text must leave a message that starts with file and
 * line. The helpers build each text around a fixed head, so the line numbers wanted by the tests
 * follow from the length of that head. Most faults are rows of one table, run by a single
 * parameterised test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/artgen/DescriptionReader.h"

using artgen::Diagnostics;
using artgen::DescriptionReader;

namespace {

const char* kCharacterHead = R"(kind: character
name: Kid
drawing: pranko
folder: Sprites/Kid/
prefab: Prefabs/Kid
cell: [100, 160]
animations:
)";

// `animations` must bring its own two-space indent and line ends, since it is joined to the head
// as it is.
std::string character(const std::string& animations) { return std::string(kCharacterHead) + animations; }

// The character head with one piece replaced, and one plain animation.
std::string patched(const std::string& piece, const std::string& by) {
    std::string head = kCharacterHead;
    head.replace(head.find(piece), piece.size(), by);
    return head + "  - {state: Hello, motion: hello}\n";
}

// A menu picture with one shape whose `shape:` is the given value.
std::string menu(const std::string& shape) {
    return "kind: menu\npictures:\n  - file: M/A\n    size: [4, 4]\n    shapes:\n      - {shape: " + shape + "}\n";
}

TEST(DescriptionReader, ReadsACharacter) {
    Diagnostics d;
    DescriptionReader r(d);
    r.read(character(R"(  - state: Walk_Left
    motion: walk
    facing: left
    frames: 8
    fps: 12
    loop: true
    pattern: [0, 1, 2, 3, 4, 5, 6, 7, 7]
    sounds: [{frame: 8, file: step}]
)"),
           "kid.yaml");
    // Stops here on a fault and prints the messages, because the checks below index into lists
    // that a faulty set would leave empty.
    ASSERT_TRUE(d.empty()) << d.joined();
    ASSERT_EQ(r.sheetSets().size(), 1u);
    const auto& set = r.sheetSets()[0];
    EXPECT_EQ(set.name, "Kid");
    // Half the cell's width of 100, and below its full height of 160.
    EXPECT_DOUBLE_EQ(set.anchorX, 50);   // bottom centre unless given
    EXPECT_DOUBLE_EQ(set.anchorY, 160);
    ASSERT_EQ(set.animations.size(), 1u);
    const auto& a = set.animations[0];
    EXPECT_EQ(a.state, "Walk_Left");
    EXPECT_EQ(a.facing, artgen::Facing::Left);
    EXPECT_TRUE(a.looping);
    // The pattern may be longer than the number of cells: nine steps play eight cells, with cell 7
    // shown twice.
    EXPECT_EQ(a.pattern.size(), 9u);
    ASSERT_EQ(a.sounds.size(), 1u);
    // A sound's frame counts steps of the pattern and not cells. Frame 8 is the ninth step and
    // valid here, although the cells end at 7.
    EXPECT_EQ(a.sounds[0].frame, 8);
    // The line of the animation's first key, straight after the seven lines of the head.
    EXPECT_EQ(a.line, 8);
}

// One faulty description and the message it must cause. `text` is a std::string because many cases
// join it from pieces at run time.
struct FaultCase {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    std::string text;
    const char* where;    // "file:line:" the message must start with
    // May be empty, which accepts any wording; the syntax error case uses that and checks only the
    // place.
    const char* message;  // a piece of the message
};

// Test lists show the case's name, not its bytes (which change every run).
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class DescriptionFaults : public ::testing::TestWithParam<FaultCase> {};

// Compares only the first message, so a case's text should hold a single fault, or have the wanted
// one reported first.
TEST_P(DescriptionFaults, AreReportedWithFileAndLine) {
    const FaultCase& c = GetParam();
    Diagnostics d;
    DescriptionReader r(d);
    r.read(c.text, "art/thing.yaml");
    // Runs after read() and before the messages are looked at, so a case passes whichever of the
    // two steps finds its fault.
    r.check();
    // Has to be an ASSERT: front() on an empty list is undefined behaviour.
    ASSERT_FALSE(d.empty()) << "no fault found";
    const std::string& m = d.messages().front();
    EXPECT_EQ(m.rfind(c.where, 0), 0u) << m;
    EXPECT_NE(m.find(c.message), std::string::npos) << m;
}

INSTANTIATE_TEST_SUITE_P(
    Artgen, DescriptionFaults,
    ::testing::Values(
        FaultCase{"yaml_syntax", "kind: character\nname: [Kid\n", "art/thing.yaml:2:", ""},
        FaultCase{"unknown_kind", "kind: spaceship\n", "art/thing.yaml:1:", "unknown kind"},
        FaultCase{"unknown_top_key", std::string("colour: red\n") + character("  - {state: Hello, motion: hello}\n"),
                  "art/thing.yaml:1:", "unknown key 'colour'"},
        FaultCase{"not_a_state", character("  - {state: Walk_Sideways, motion: walk}\n"), "art/thing.yaml:8:",
                  "'Walk_Sideways' is no AnimationState member"},
        FaultCase{"item_state_on_character", character("  - {state: DoorLeft, motion: stand}\n"),
                  "art/thing.yaml:8:", "no AnimationState member"},
        FaultCase{"unknown_motion", character("  - state: Hello\n    motion: moonwalk\n"), "art/thing.yaml:9:",
                  "unknown motion 'moonwalk'"},
        FaultCase{"bad_facing", character("  - state: Hello\n    motion: hello\n    facing: north\n"),
                  "art/thing.yaml:10:", "facing must be"},
        FaultCase{"pattern_outside_cells",
                  character("  - state: Laugh\n    motion: laugh\n    frames: 3\n    pattern: [0, 1, 3]\n"),
                  "art/thing.yaml:11:", "pattern cell"},
        FaultCase{"sound_frame_not_played",
                  character("  - state: Laugh\n    motion: laugh\n    frames: 3\n    sounds: [{frame: 3, file: x}]\n"),
                  "art/thing.yaml:11:", "sound frame 3 is not played"},
        FaultCase{"zero_fps", character("  - state: Hello\n    motion: hello\n    fps: 0\n"), "art/thing.yaml:10:",
                  "fps must be above 0"},
        FaultCase{"fps_not_a_number", character("  - state: Hello\n    motion: hello\n    fps: fast\n"),
                  "art/thing.yaml:10:", "'fps' must be a number"},
        FaultCase{"missing_motion", character("  - state: Hello\n    frames: 2\n"), "art/thing.yaml:8:",
                  "missing 'motion'"},
        FaultCase{"bad_colour", std::string(kCharacterHead) + "  - {state: Hello, motion: hello}\ncolors:\n  cap: red\n",
                  "art/thing.yaml:10:", "must be \"#rrggbb\""},
        FaultCase{"colour_the_figure_lacks",
                  std::string(kCharacterHead) + "  - {state: Hello, motion: hello}\ncolors:\n  vest: \"#112233\"\n",
                  "art/thing.yaml:10:", "has no colour 'vest'"},
        FaultCase{"twice_the_same_state",
                  character("  - {state: Hello, motion: hello}\n  - {state: Hello, motion: laugh}\n"),
                  "art/thing.yaml:9:", "listed twice"},
        FaultCase{"folder_leaving_the_tree",
                  "kind: item\nname: Pot\ndrawing: flowerpot\nfolder: ../x/\nprefab: P/Pot\ncell: [50, 50]\n"
                  "animations:\n  - {state: Flower, look: idle}\n",
                  "art/thing.yaml:4:", "folder must be"},
        FaultCase{"item_with_a_motion",
                  "kind: item\nname: Pot\ndrawing: flowerpot\nfolder: Pot/\nprefab: P/Pot\ncell: [50, 50]\n"
                  "animations:\n  - {state: Flower, look: idle, motion: walk}\n",
                  "art/thing.yaml:8:", "items use 'look'"},
        FaultCase{"unknown_look",
                  "kind: item\nname: Pot\ndrawing: flowerpot\nfolder: Pot/\nprefab: P/Pot\ncell: [50, 50]\n"
                  "animations:\n  - {state: Flower, look: explode}\n",
                  "art/thing.yaml:8:", "unknown look 'explode'"},
        FaultCase{"cell_without_whole_pixels",
                  "kind: item\nname: Pot\ndrawing: flowerpot\nfolder: Pot/\nprefab: P/Pot\ncell: [50.25, 50]\n"
                  "animations:\n  - {state: Flower, look: idle}\n",
                  "art/thing.yaml:6:", "whole pixels"},
        FaultCase{"actor_who_is_not_described",
                  "kind: item\nname: D\ndrawing: door_back\nfolder: D/\nprefab: P/D\ncell: [50, 50]\n"
                  "animations:\n  - {state: PrankoDoorBackEnter, look: enter, actor: Nobody}\n",
                  "art/thing.yaml:8:", "actor 'Nobody'"},
        FaultCase{"character_actor_without_motion", character("  - {state: PunchPranko, motion: hit, actor: Thing}\n"),
                  "art/thing.yaml:8:", "needs 'actor_motion'"},
        FaultCase{"actor_motion_unknown",
                  character("  - {state: PunchPranko, motion: hit, actor: Thing, actor_motion: moonwalk}\n"),
                  "art/thing.yaml:8:", "unknown motion 'moonwalk'"},
        FaultCase{"actor_place_without_actor", character("  - {state: PunchPranko, motion: hit, actor_at: [9, 0]}\n"),
                  "art/thing.yaml:8:", "only a character's actor"},
        FaultCase{"sound_that_is_not_made",
                  character("  - state: Hello\n    motion: hello\n    sounds: [{frame: 0, file: missing_sound}]\n"),
                  "art/thing.yaml:10:", "no sound named 'missing_sound'"},
        FaultCase{"voice_wave", "kind: sounds\nsounds:\n  - name: s\n    duration: 0.1\n    voices:\n"
                                "      - {wave: kazoo, freq: 100}\n",
                  "art/thing.yaml:6:", "wave must be"},
        FaultCase{"inventory_type_prefix", "kind: pictures\ninventory:\n  - {type: Key, drawing: key}\n",
                  "art/thing.yaml:3:", "IT_ or IT2_"},
        // Hostile files: none of these may throw, overflow or pass a NaN into the prefab.
        FaultCase{"list_as_key", "[a, b]: 1\n" + character("  - {state: Hello, motion: hello}\n"),
                  "art/thing.yaml:1:", "must be a name"},
        FaultCase{"map_as_key_in_animation", character("  - {state: Hello, motion: hello, {x: 1}: 2}\n"),
                  "art/thing.yaml:8:", "must be a name"},
        FaultCase{"list_as_colour_name", patched("animations:", "colors: {[skin]: \"#ffffff\"}\nanimations:"),
                  "art/thing.yaml:7:", "named by a text"},
        FaultCase{"list_as_size_name", patched("animations:", "sizes: {[head]: 2}\nanimations:"),
                  "art/thing.yaml:7:", "named by a text"},
        FaultCase{"huge_cell", patched("cell: [100, 160]", "cell: [1e300, 160]"), "art/thing.yaml:6:", "at most"},
        FaultCase{"huge_max_columns", patched("animations:", "max_columns: 2147483647\nanimations:"),
                  "art/thing.yaml:7:", "at most 64"},
        FaultCase{"nan_fps", character("  - {state: Hello, motion: hello, fps: .nan}\n"), "art/thing.yaml:8:",
                  "'fps' must be a number"},
        FaultCase{"infinite_depth", patched("animations:", "depth: .inf\nanimations:"), "art/thing.yaml:7:",
                  "'depth' must be a number"},
        FaultCase{"nan_in_a_pair", patched("cell: [100, 160]", "cell: [100, .nan]"), "art/thing.yaml:6:",
                  "two numbers"},
        FaultCase{"voice_far_in_time", "kind: sounds\nsounds:\n  - name: s\n    duration: 0.1\n    voices:\n"
                                       "      - {freq: 100, start: 1e12}\n",
                  "art/thing.yaml:6:", "starts 0 to 5"},
        FaultCase{"huge_picture_size", "kind: pictures\nsize: 1e12\n", "art/thing.yaml:2:", "size must be"},
        FaultCase{"menu_shape_a_list", menu("[fill]"), "art/thing.yaml:6:", "'shape': one name"},
        FaultCase{"menu_shape_a_map", menu("{a: 1}"), "art/thing.yaml:6:", "'shape': one name"},
        FaultCase{"menu_file_a_list", "kind: menu\npictures:\n  - file: [a, b]\n    size: [4, 4]\n    shapes: []\n",
                  "art/thing.yaml:3:", "needs a 'file'"},
        FaultCase{"menu_list_as_shape_key", "kind: menu\npictures:\n  - file: M/A\n    size: [4, 4]\n"
                                            "    shapes:\n      - {shape: fill, [x]: 1}\n",
                  "art/thing.yaml:6:", "keys are names"},
        FaultCase{"scaled_not_square", "kind: menu\npictures:\n  - file: I/{size}/a\n    size: [4, 8]\n"
                                       "    scaled: [16]\n    shapes: []\n",
                  "art/thing.yaml:5:", "square picture"},
        FaultCase{"scaled_file_without_size", "kind: menu\npictures:\n  - file: I/a\n    size: [4, 4]\n"
                                              "    scaled: [16]\n    shapes: []\n",
                  "art/thing.yaml:5:", "names {size}"},
        FaultCase{"scaled_size_out_of_range", "kind: menu\npictures:\n  - file: I/{size}/a\n    size: [4, 4]\n"
                                              "    scaled: [16, 0]\n    shapes: []\n",
                  "art/thing.yaml:5:", "1 to 1024"},
        FaultCase{"menu_map_as_picture_key", "kind: menu\npictures:\n  - file: M/A\n    size: [4, 4]\n    {x: 1}: 2\n"
                                             "    shapes: []\n",
                  "art/thing.yaml:5:", "keys are names"}),
    [](const ::testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

// The desktop's icon sizes: one file per size, drawn at that size.
TEST(DescriptionReader, AScaledPictureGivesOneFilePerSize) {
    Diagnostics d;
    DescriptionReader r(d);
    // One entry with two sizes must become two pictures. `size` stays the square the shapes are
    // drawn in, 256 x 256, while `scaled` lists the sizes to put out.
    r.read("kind: menu\npictures:\n  - file: icons/{size}/apps/p\n    size: [256, 256]\n    scaled: [16, 48]\n"
           "    shapes:\n      - {shape: fill, fill: \"#ffffff\"}\n",
           "icon.yaml");
    ASSERT_TRUE(d.empty()) << d.joined();
    ASSERT_EQ(r.menuPictures().size(), 2u);
    // {size} is replaced by width and height, "16x16" and not "16", and the pictures keep the
    // order of the `scaled` list.
    EXPECT_EQ(r.menuPictures()[0].file, "icons/16x16/apps/p");
    EXPECT_EQ(r.menuPictures()[0].outSize, 16);
    EXPECT_EQ(r.menuPictures()[1].file, "icons/48x48/apps/p");
    EXPECT_EQ(r.menuPictures()[1].outSize, 48);
}

TEST(DescriptionReader, LeavesAFaultySetOut) {
    Diagnostics d;
    DescriptionReader r(d);
    r.read(character("  - {state: Hello, motion: hello}\n  - {state: Nope, motion: walk}\n"), "k.yaml");
    EXPECT_FALSE(d.empty());
    EXPECT_TRUE(r.sheetSets().empty());
}

TEST(DescriptionReader, ReportsEveryFaultOfAFileAtOnce) {
    Diagnostics d;
    DescriptionReader r(d);
    r.read(character("  - {state: Nope, motion: walk}\n  - {state: Hello, motion: nope}\n  - {state: NoNo, motion: nono}\n"),
           "k.yaml");
    ASSERT_EQ(d.messages().size(), 2u) << d.joined();
    EXPECT_EQ(d.messages()[0].rfind("k.yaml:8:", 0), 0u);
    EXPECT_EQ(d.messages()[1].rfind("k.yaml:9:", 0), 0u);
}

}  // namespace
