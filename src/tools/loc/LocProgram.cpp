/*
 * Runs one of several translation tools chosen on the command line. Main describes the tools to
 * CLI11 as subcommands; parsing stores the chosen tool's work in act, which is called after the
 * parse once the output path is found free. A tool reads its files through Run, hands the entries
 * to LocTools and writes or prints the result through Run again. Faults gather in Run's failed
 * flag, which blocks later writes and decides the exit code, so the order of Report and Write
 * within a tool matters.
 */
#include "tools/loc/LocProgram.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "tools/loc/LocTools.h"
#include "tools/loc/XmlLists.h"

namespace loc {
namespace {

// Exports and tables are small; anything larger is no translation file.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// What one run of a tool shares: the two streams and the failed flag. Nothing sets the flag back,
// so one fault is enough to stop every later Write and to turn the exit code into 1.
struct Run {
    std::ostream& out;
    std::ostream& err;
    bool failed = false;

    void Fail(const std::string& what) {
        err << "pranko-loc: " << what << "\n";
        failed = true;
    }
    bool Read(const std::string& path, std::string& bytes) {
        engine::FileReader::Result r = engine::FileReader::Read(path, kMaxFileBytes);
        if (!r.ok()) {
            Fail(engine::FileReader::Describe(path, r, kMaxFileBytes));
            return false;
        }
        bytes = std::move(r.bytes);
        return true;
    }
    // The parameter out hides the stream of the same name. Whether reading or parsing goes wrong,
    // Fail is called once, so callers just stop and print nothing more.
    bool TextList(const std::string& path, std::vector<TextEntry>& out) {
        std::string bytes, error;
        if (!Read(path, bytes)) return false;
        if (XmlLists::ReadTextList(bytes, path, out, error)) return true;
        Fail(error);
        return false;
    }
    bool Template(const std::string& path, std::vector<TemplateEntry>& out) {
        std::string bytes, error;
        if (!Read(path, bytes)) return false;
        if (XmlLists::ReadTemplate(bytes, path, out, error)) return true;
        Fail(error);
        return false;
    }
    // A table as the game reads it; lines it skips are named.
    bool Table(const std::string& path, Rows& rows) {
        std::string bytes;
        if (!Read(path, bytes)) return false;
        std::vector<engine::StringTableText::Problem> problems;
        rows = engine::StringTableText::Read(bytes, {}, problems);
        // These go straight to err, not through Fail: a skipped line is named but does not stop
        // the output or change the exit code.
        for (const auto& p : problems) err << path << ":" << p.line << ": " << p.message << "\n";
        return true;
    }
    // Nothing is written over an existing file, nor after a fault.
    bool Write(const std::string& path, const std::string& bytes) {
        if (failed) {
            err << "pranko-loc: " << path << " not written\n";
            return false;
        }
        std::string error;
        if (!engine::FileWriter::WriteNew(path, bytes, error)) {
            Fail("cannot write " + path + ": " + error);
            return false;
        }
        out << "wrote " << path << "\n";
        return true;
    }
    // An output that exists is refused before any work is done.
    bool Free(const std::string& path) {
        std::error_code ec;
        // symlink_status looks at the link itself, so a link to a missing file counts as existing.
        // Only a clear not_found lets the run go on; a status that cannot be read is refused too.
        if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return true;
        Fail("the output " + path + " exists already; nothing is written over it");
        return false;
    }
    // Errors set failed, so calling this before Write keeps a faulty result from being written,
    // while calling it after lets the output through.
    void Report(const ToolResult& r) {
        for (const std::string& m : r.messages) out << m << "\n";
        for (const std::string& e : r.errors) Fail(e);
    }
    int Code() const { return failed ? 1 : 0; }
};

CLI::Option* Output(CLI::App& sub, std::string& path) {
    return sub.add_option("--out", path, "the file to write; it must not exist yet")->required();
}

}  // namespace

int LocProgram::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"pranko-loc: the translators' tools for Pranko's string tables (key<>text lines) and their XML "
                 "exports (<strings><string .../></strings>). `pranko-loc TOOL --help` tells each tool's files."};
    // Exactly one tool per run, which is why the tools can share the variables below.
    app.require_subcommand(1);
    Run run{out, err};
    // The chosen tool's work, set during the parse and run after it, once the output is known to
    // be free.
    std::function<void()> act;

    // Captured by reference in the callbacks, so they must live until act has run. first and
    // second stand for different files from tool to tool.
    std::string output, first, second;
    std::vector<std::string> sources;
    bool withoutDoubles = false;

    CLI::App* merge = app.add_subcommand(
        "XMLMerge", "Merges source exports into one text list: each text of each source, with the source's number "
                    "(xml) and its place in it (line); --without-doubles leaves out empty texts and texts taken "
                    "before.");
    merge->add_option("sources", sources, "source exports, in order (each <string> needs a text)")->required();
    merge->add_flag("--without-doubles", withoutDoubles, "leave out empty and repeated texts");
    Output(*merge, output);
    merge->callback([&] {
        act = [&] {
            std::vector<std::vector<std::string>> texts;
            for (const std::string& s : sources) {
                std::string bytes, error;
                // Added before the read, so a source that fails still takes its slot and the
                // others keep their places; reading goes on to name every faulty source.
                texts.emplace_back();
                if (run.Read(s, bytes) && !XmlLists::ReadExport(bytes, s, texts.back(), error)) run.Fail(error);
            }
            if (run.failed) return;
            ToolResult r;
            // The flag is negated: the argument says whether doubles are kept.
            std::vector<TextEntry> merged = LocTools::Merge(texts, !withoutDoubles, r);
            run.Report(r);
            run.Write(output, XmlLists::WriteTextList(merged));
        };
    });

    CLI::App* noDoubles = app.add_subcommand(
        "XMLGetNoDoubles", "For each entry of the list without doubles, writes the entry of the list with doubles "
                           "from the same source and place.");
    noDoubles->add_option("--with-doubles", first, "text list with doubles")->required();
    noDoubles->add_option("--without-doubles", second, "text list without doubles")->required();
    Output(*noDoubles, output);
    noDoubles->callback([&] {
        act = [&] {
            std::vector<TextEntry> a, b;
            // A fault in the first list returns before the second is read; Run has already
            // reported it.
            if (!run.TextList(first, a) || !run.TextList(second, b)) return;
            run.Write(output, XmlLists::WriteTextList(LocTools::GetNoDoubles(a, b)));
        };
    });

    CLI::App* diff = app.add_subcommand(
        "XMLDiff", "Writes the entries of a text list whose source and place also occur in a second list.");
    diff->add_option("--lang", first, "text list to keep entries of")->required();
    diff->add_option("--template", second, "text list of the places to keep")->required();
    Output(*diff, output);
    diff->callback([&] {
        act = [&] {
            std::vector<TextEntry> a, b;
            if (!run.TextList(first, a) || !run.TextList(second, b)) return;
            run.Write(output, XmlLists::WriteTextList(LocTools::Diff(a, b)));
        };
    });

    CLI::App* create = app.add_subcommand(
        "LangCreator", "Writes a string table from a template (id, number) and a text list: each id with the text "
                       "at its number's position, 44 @ for number 999999999. An id that is empty or starts with ';' "
                       "is a blank or comment line of the table, copied as it stands. A position past the list is "
                       "an error for that entry (its line is left out, the run fails).");
    create->add_option("--lang", first, "text list with the translated texts")->required();
    create->add_option("--template", second, "template with the table's keys")->required();
    Output(*create, output);
    create->callback([&] {
        act = [&] {
            std::vector<TextEntry> texts;
            std::vector<TemplateEntry> templ;
            if (!run.TextList(first, texts) || !run.Template(second, templ)) return;
            ToolResult r = LocTools::LangCreator(texts, templ);
            // An entry that cannot be made fails the run, but the others are kept.
            run.Write(output, r.output);
            // Must follow Write, unlike in the other tools: an error reported first would set
            // failed and Write would refuse. With one bad entry in ten, the other nine are written
            // and the run still returns 1.
            run.Report(r);
        };
    });

    CLI::App* templCreate = app.add_subcommand(
        "TemplateLangCreator",
        "Writes a string table with a line for every key of an original table: episode keys (L12a) with their "
        "text; TUT... keys and the keys added after the translation with a marker; every other key with its text "
        "when the text list holds it (ignoring case, or within 4 edits), else a MISSING marker.");
    templCreate->add_option("--xml", first, "text list of the translated texts")->required();
    templCreate->add_option("--original", second, "the original string table")->required();
    Output(*templCreate, output);
    templCreate->callback([&] {
        act = [&] {
            std::vector<TextEntry> texts;
            Rows original;
            // A fault in the text list ends the tool, while a faulty line of the table is named
            // and left out.
            if (!run.TextList(first, texts) || !run.Table(second, original)) return;
            ToolResult r = LocTools::TemplateLangCreator(texts, original);
            run.Report(r);
            run.Write(output, r.output);
        };
    });

    CLI::App* update = app.add_subcommand(
        "UpdateLangWithKeys", "Writes the full table's rows in order, each replaced by the row of the same key in "
                              "the table with extra keys, when it has one.");
    update->add_option("--full", first, "the full string table")->required();
    update->add_option("--extra", second, "string table with the rows to take over")->required();
    Output(*update, output);
    update->callback([&] {
        act = [&] {
            Rows full, extra;
            if (!run.Table(first, full) || !run.Table(second, extra)) return;
            ToolResult r = LocTools::UpdateLangWithKeys(full, extra);
            run.Report(r);
            run.Write(output, r.output);
        };
    });

    CLI::App* list = app.add_subcommand(
        "TemplateXMLCreator", "Prints each entry of a text list: its position, \"<>\", its text.");
    list->add_option("--xml", first, "text list")->required();
    // This tool has no --out, so output stays empty and the check for a free output is passed
    // over.
    list->callback([&] {
        act = [&] {
            std::vector<TextEntry> texts;
            if (run.TextList(first, texts)) run.Report(LocTools::TemplateXMLCreator(texts));
        };
    });

    CLI::App* example = app.add_subcommand(
        "XMLExample", "Prints ---N---, the number of empty texts in the second text list.");
    example->add_option("--lang", first, "text list (read and checked)")->required();
    example->add_option("--lang2", second, "text list whose empty texts are counted")->required();
    example->callback([&] {
        act = [&] {
            std::vector<TextEntry> a, b;
            // The first list is parsed but not counted; a fault in it fails the run before the
            // second is read.
            if (run.TextList(first, a) && run.TextList(second, b)) run.Report(LocTools::XMLExample(b));
        };
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help as well; exit prints the help or the error and returns the code,
        // 0 for help. No tool has run by then.
        return app.exit(e, out, err);
    }
    // Every tool that writes names its output with --out.
    if (act && (output.empty() || run.Free(output))) act();
    // act returns nothing; a refused output or a fault inside the tool shows in the failed flag,
    // giving 1.
    return run.Code();
}

}  // namespace loc
