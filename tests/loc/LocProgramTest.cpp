/*
 * Runs the localization command line from its argument list to its exit code, streams and output
 * files. The fixture's Run calls the program's Main with captured streams, while Write, Read and
 * Path handle files in a scratch folder. The tests cover help, refused outputs, bad input, partial
 * results and reports. The last one sends the game's German table through several tools in turn
 * and expects the same bytes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/strings/StringTableText.h"
#include "tools/loc/LocProgram.h"
#include "tools/loc/XmlLists.h"
#include "../support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

class LocProgramTest : public ::testing::Test {
protected:
    // Both streams are emptied first, so after a call out_ and err_ hold what that run alone
    // wrote.
    int Run(std::vector<std::string> args) {
        // Main expects the program's name in front, as a real command line has it. The insertion
        // must come before the pointers are taken, since it moves the strings.
        args.insert(args.begin(), "pranko-loc");
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        out_.str("");
        err_.str("");
        return loc::LocProgram::Main(static_cast<int>(argv.size()), argv.data(), out_, err_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Binary mode keeps line ends as given. The stream is a temporary and closes at the end of its
    // statement, so the file is complete when the path is returned. A file of the same name is
    // overwritten.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return Path(name);
    }
    // A file that can't be opened gives an empty string, not an error.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    testsupport::ScratchFolder dir_{"pranko-loc"};
    std::ostringstream out_, err_;
};

// Asked-for help is a success and goes to out_; a call without a tool, or without the files a tool
// needs, must give a code other than 0.
TEST_F(LocProgramTest, EveryToolExplainsItself) {
    for (const char* tool : {"XMLMerge", "XMLGetNoDoubles", "XMLDiff", "LangCreator", "TemplateLangCreator",
                             "UpdateLangWithKeys", "TemplateXMLCreator", "XMLExample"}) {
        EXPECT_EQ(Run({tool, "--help"}), 0) << tool;
        EXPECT_NE(out_.str().find(tool), std::string::npos) << tool;
        EXPECT_NE(out_.str().find("Options:"), std::string::npos) << tool;
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out_.str().find("TemplateLangCreator"), std::string::npos);
    EXPECT_NE(Run({}), 0) << "a tool must be named";
    EXPECT_NE(Run({"LangCreator", "--lang", "x.xml"}), 0) << "its files must be named";
}

TEST_F(LocProgramTest, AnOutputThatExistsIsAnErrorAndStaysAsItWas) {
    const std::string source = Write("source.xml", "<strings><string text=\"Yes\"/></strings>");
    // The content needn't be XML; it only has to be recognizable as untouched afterwards.
    const std::string out = Write("merged.xml", "precious");
    EXPECT_EQ(Run({"XMLMerge", "--out", out, source}), 1);
    EXPECT_NE(err_.str().find("exists already"), std::string::npos) << err_.str();
    EXPECT_EQ(Read(out), "precious");
    // fs::exists follows a link and answers false when its target is absent, so that check alone
    // would take the name as free, and writing through the link would create the target.
    fs::create_symlink(Path("nowhere"), Path("link.xml"));
    EXPECT_EQ(Run({"XMLMerge", "--out", Path("link.xml"), source}), 1) << "a dangling link is no free name";
    EXPECT_FALSE(fs::exists(Path("nowhere")));
}

TEST_F(LocProgramTest, BadInputFailsTheRunWithFileLineAndAttributeAndWritesNothing) {
    struct Case {
        const char* what;
        const char* xml;
        const char* message;
    };
    // The third list has its bad element on the second line, which pins the position in the
    // message to list.xml:2. The number cases show that 2x isn't read as 2 and that -1 is refused.
    const Case cases[] = {
        {"not XML", "<strings>\n<string text=\"a\">\n", "list.xml:"},
        {"no root", "<texts/>", "no <strings> root"},
        {"a missing attribute", "<strings>\n<string text=\"a\" xml=\"0\"/>\n</strings>", "list.xml:2: <string> has no line"},
        {"a number that is none", "<strings><string text=\"a\" xml=\"0\" line=\"2x\"/></strings>", "line \"2x\""},
        {"a negative number", "<strings><string text=\"a\" xml=\"-1\" line=\"2\"/></strings>", "xml \"-1\""},
    };
    for (const Case& c : cases) {
        const std::string list = Write("list.xml", c.xml);
        // The bad list serves as both inputs, so the run must fail whichever is read first.
        EXPECT_EQ(Run({"XMLDiff", "--lang", list, "--template", list, "--out", Path("diff.xml")}), 1) << c.what;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.what << ": " << err_.str();
        // No leftover may stay behind, also because an existing output is an error of its own and
        // would spoil the next case.
        EXPECT_FALSE(fs::exists(Path("diff.xml"))) << c.what;
    }
    EXPECT_EQ(Run({"TemplateXMLCreator", "--xml", Path("none.xml")}), 1) << "a missing file";
}

// The text list has one text, at position 0. QUIT asks for position 3, so it gets a message and no
// line, while PLAY is still written although the run returns 1.
TEST_F(LocProgramTest, APositionPastTheListFailsTheRunButKeepsTheOtherLines) {
    const std::string texts = Write("texts.xml", "<strings><string text=\"Play\" xml=\"0\" line=\"0\"/></strings>");
    const std::string templ =
        Write("template.xml", "<strings><string id=\"PLAY\" number=\"0\"/><string id=\"QUIT\" number=\"3\"/></strings>");
    EXPECT_EQ(Run({"LangCreator", "--lang", texts, "--template", templ, "--out", Path("table.txt")}), 1);
    EXPECT_NE(err_.str().find("\"QUIT\": position 3 is past the text list"), std::string::npos) << err_.str();
    EXPECT_EQ(Read(Path("table.txt")), "PLAY<>Play\n");
}

TEST_F(LocProgramTest, ReportingToolsPrintWhatTheyFound) {
    const std::string list =
        Write("list.xml", "<strings><string text=\"Play\" xml=\"0\" line=\"0\"/><string text=\"\" xml=\"0\" line=\"1\"/></strings>");
    EXPECT_EQ(Run({"TemplateXMLCreator", "--xml", list}), 0);
    // The number in front is the entry's index in the list, and an empty text is listed too.
    // XMLExample below reports one empty text.
    EXPECT_EQ(out_.str(), "0<>Play\n1<>\n");
    EXPECT_EQ(Run({"XMLExample", "--lang", list, "--lang2", list}), 0);
    EXPECT_EQ(out_.str(), "---1---\n");
}

TEST_F(LocProgramTest, TablesAreReadAsTheGameReadsThem) {
    const std::string full = Write("full.txt", "; comment\nA<>one\nBROKEN\nB<>if a < b\nA<>again\n");
    const std::string extra = Write("extra.txt", "B<>wenn a < b\n");
    EXPECT_EQ(Run({"UpdateLangWithKeys", "--full", full, "--extra", extra, "--out", Path("new.txt")}), 0);
    EXPECT_EQ(Read(Path("new.txt")), "A<>one\nB<>wenn a < b\n");
    EXPECT_NE(err_.str().find("full.txt:3: line has no key and text"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("full.txt:5: Attempted to add duplicate key: A"), std::string::npos) << err_.str();
}

// A translator's round: the German texts exported (one source), merged into
// a text list, and a template of the table's lines; the table made from
// them is the shipped one, byte for byte.
TEST_F(LocProgramTest, TheGermanTableIsRebuiltFromAnExportAndATemplate) {
    const std::string german = std::string(PRANKO_CONTENT_DIR) + "/Localization/Final/NEW_LANG_DE.txt";
    const std::string table = Read(german);
    // Read gives an empty string for an absent file, and two empty tables would compare equal at
    // the end.
    ASSERT_FALSE(table.empty());
    std::vector<std::string> exported;
    std::vector<loc::TemplateEntry> templ;
    std::vector<engine::StringTableText::Problem> problems;
    const engine::StringTableText::Options options;
    for (std::string_view line : engine::StringTableText::Lines(table)) {
        // Comments and blank lines go into the template whole, as keys without a text, so that
        // LangCreator can put them back where they stood.
        if (engine::StringTableText::Skipped(line, options)) {
            templ.push_back({std::string(line), loc::TemplateEntry::kNoText});
            continue;
        }
        const auto entries = engine::StringTableText::Read(line, options, problems);
        ASSERT_EQ(entries.size(), 1u) << line;
        // The size before the push below is the index the text is about to get: 0 for the first, 1
        // for the second. Swapping the two pushes would shift each position by one.
        templ.push_back({entries[0].key, static_cast<long long>(exported.size())});
        exported.push_back(entries[0].text);
    }
    ASSERT_TRUE(problems.empty());
    std::vector<loc::TextEntry> asList;
    for (const std::string& t : exported) asList.push_back({t, 0, 0});
    // The export is written as the tools write a list; the merge reads only its texts.
    const std::string exportXml = Write("export.xml", loc::XmlLists::WriteTextList(asList));
    const std::string templateXml = Write("template.xml", loc::XmlLists::WriteTemplate(templ));

    // The merge must keep repeated and empty texts, since dropping one would move the later texts
    // away from the positions in the template.
    ASSERT_EQ(Run({"XMLMerge", "--out", Path("texts.xml"), exportXml}), 0) << err_.str();
    ASSERT_EQ(Run({"LangCreator", "--lang", Path("texts.xml"), "--template", templateXml, "--out", Path("de.txt")}), 0)
        << err_.str();
    EXPECT_EQ(Read(Path("de.txt")), table);
}

}  // namespace
