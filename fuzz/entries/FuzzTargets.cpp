#include "entries/FuzzTargets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ImageHeader.h"
#include "engine/resources/WavHeader.h"
#include "engine/scene/BuildScenes.h"
#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneLoader.h"
#include "framework/CloudSaveManager.h"
#include "framework/ContentManagement/BundleContent.h"
#include "framework/ExpansionFileManager.h"
#include "framework/Gzip.h"
#include "framework/Language.h"
#include "framework/MoregamesManager.h"
#include "framework/NativeMessageHandler.h"
#include "framework/PermissionManager.h"
#include "game/Registration.h"
#include "game/animation/AnimationInstance.h"
#include "game/core/LocalizationManager.h"
#include "game/frontend/CreditsDocument.h"
#include "game/level/BuildSettings.h"
#include "tools/artgen/DescriptionReader.h"
#include "tools/loc/LocTools.h"
#include "tools/loc/XmlLists.h"

namespace fuzz {
namespace {

// The explicit size keeps zero bytes inside the input and needs no terminator after it.
std::string Text(const uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A broken property: said, then stopped like a crash, so fuzzer and seed test both see it.
[[noreturn]] void Found(const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz finding: %s:\n%s\n", what, text.c_str());
    std::abort();
}

// Every prefab a fuzzed scene names is the fuzzed text again, so prefab
// files, instances and cycles see the same bytes.
void Scene(const uint8_t* data, std::size_t size) {
    const std::string text = Text(data, size);
    // Captures text by reference, which holds because text is declared before the loader and
    // outlives it.
    engine::SceneLoader loader([&text](const std::string&) -> std::optional<std::string> { return text; });
    engine::SceneLoadReport report;
    std::unique_ptr<engine::Scene> scene = loader.LoadFromText(text, "Scenes/Fuzz.yaml", report);
    // Formatting each error runs the message code on fuzzed positions and names too.
    for (const engine::SceneIssue& e : report.errors) (void)e.Text();
    if (!scene) return;
    (void)engine::SceneDump::ToJson(*scene);
    (void)engine::ReferenceCheck::Run(*scene, &report);
}

void StringTable(const uint8_t* data, std::size_t size) {
    zdr::LocalizationManager::Table table;
    zdr::LocalizationManager::ParseTable(Text(data, size), "Localization/Final/Fuzz.txt", {"<>"}, ";", table);
}

// The translators' tool: the bytes as each XML shape, and what the tools make of them.
void LocXml(const uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> exported;
    if (loc::XmlLists::ReadExport(xml, "fuzz.xml", exported, error)) {
        loc::ToolResult r;
        (void)loc::XmlLists::WriteTextList(loc::LocTools::Merge({exported, exported}, false, r));
    }
    std::vector<loc::TextEntry> texts;
    std::vector<loc::TemplateEntry> templ;
    const bool list = loc::XmlLists::ReadTextList(xml, "fuzz.xml", texts, error);
    const bool keys = loc::XmlLists::ReadTemplate(xml, "fuzz.xml", templ, error);
    if (list) {
        (void)loc::LocTools::Diff(texts, loc::LocTools::GetNoDoubles(texts, texts));
        (void)loc::LocTools::TemplateXMLCreator(texts);
    }
    if (keys) {
        (void)loc::LocTools::LangCreator(texts, templ);
        (void)loc::XmlLists::WriteTemplate(templ);
    }
}

// A table as the tools read it, through each tool that takes tables.
void LocTable(const uint8_t* data, std::size_t size) {
    std::vector<engine::StringTableText::Problem> problems;
    const loc::Rows rows =
        engine::StringTableText::Read(std::string_view(reinterpret_cast<const char*>(data), size), {}, problems);
    (void)loc::LocTools::UpdateLangWithKeys(rows, rows);
    std::vector<loc::TextEntry> texts;
    for (const auto& row : rows) texts.push_back({row.key, 0, row.line});
    (void)loc::LocTools::TemplateLangCreator(texts, rows);
}

void BuildSettings(const uint8_t* data, std::size_t size) {
    zdr::BuildSettings::Parse(Text(data, size), "BuildSettings/BuildSettings.txt");
    zdr::BuildSettings::Reset();
}

void Preferences(const uint8_t* data, std::size_t size) {
    std::string why;
    if (!engine::PlayerPrefs::ReadText(std::string_view(reinterpret_cast<const char*>(data), size), why)) return;
    (void)engine::PlayerPrefs::GetInt("Level0");
    (void)engine::PlayerPrefs::GetFloat("Volume");
    (void)engine::PlayerPrefs::GetString("Language");
    // Drops the keys this input set, so the next one starts without them.
    engine::PlayerPrefs::DeleteAll();
}

void Script(const uint8_t* data, std::size_t size) {
    app::ReplayPlayer player;
    std::vector<std::string> errors;
    player.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz-script.yaml", errors);
}

// A recording read back as a script: every entry the recorder can write
// must come back from its own text as it was (times within the replay's
// microsecond); anything else is a finding.
void Recording(const uint8_t* data, std::size_t size) {
    app::ReplayPlayer first;
    std::vector<std::string> errors;
    if (!first.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz-recording.yaml", errors))
        return;
    std::string text;
    std::vector<const app::ReplayEntry*> written;
    for (const app::ReplayEntry& e : first.entries()) {
        if (e.kind == app::ReplayEntry::Kind::TapObject || e.kind == app::ReplayEntry::Kind::TapWorld) continue;
        text += app::ReplayRecorder::Format(e);
        written.push_back(&e);
    }
    app::ReplayPlayer again;
    errors.clear();
    if (!again.Parse(text, "fuzz-recording.yaml", errors)) Found("a recording its own reader refuses", text);
    if (again.entries().size() != written.size()) Found("a recording that reads back another number of entries", text);
    auto near = [](double a, double b) { return std::fabs(a - b) <= 5e-7 || a == b; };
    for (std::size_t i = 0; i < written.size(); ++i) {
        const app::ReplayEntry& w = *written[i];
        const app::ReplayEntry& r = again.entries()[i];
        bool same = w.kind == r.kind && near(w.at, r.at) && w.key == r.key && w.hit == r.hit &&
                    w.button == r.button && w.focused == r.focused &&
                    w.point == r.point && near(w.hold, r.hold) && w.path.size() == r.path.size();
        if (w.kind == app::ReplayEntry::Kind::Select) same = same && w.object == r.object;
        for (std::size_t m = 0; same && m < w.path.size(); ++m)
            same = near(w.path[m].after, r.path[m].after) && w.path[m].point == r.path[m].point;
        if (!same) Found("an entry that reads back changed", text);
    }
}

void BuildScenes(const uint8_t* data, std::size_t size) {
    std::vector<engine::SceneIssue> errors;
    engine::BuildScenes list = engine::BuildScenes::Parse(Text(data, size), "BuildScenes.yaml", errors);
    // The edition numbers come from the fuzzed text itself, so each lookup asks for an edition the
    // list claims to have.
    for (int edition : list.editions()) (void)list.Edition(edition, errors);
}

void ArtDescription(const uint8_t* data, std::size_t size) {
    artgen::Diagnostics diagnostics;
    artgen::DescriptionReader reader(diagnostics);
    reader.read(Text(data, size), "art/fuzz.yaml");
    reader.check();
}

// The same bytes as names and as entries: both texts are the one XML grammar.
void Credits(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> names;
    zdr::CreditsDocument::ReadNames(text, "Credits/Names.xml", names);
    std::vector<zdr::CreditsDocument::Line> lines;
    if (!zdr::CreditsDocument::ReadLines(text, "Credits/Entries.xml", lines)) return;
    // Looks values up with count, since operator[] would insert the missing ones.
    for (const zdr::CreditsDocument::Line& line : lines) (void)names.count(line.value);
}

// An animation's pattern file: its cells and frame sounds, then the checks a play makes.
void Pattern(const uint8_t* data, std::size_t size) {
    zdr::PawnAnimationInstance a;
    a.TextureFileName = "Fuzz";
    a.UsePattern = true;
    a.SheetColumns = a.SheetRows = 4;
    a.StartFrame = 0;
    a.EndFrame = 15;
    a.FrameRate = 10;
    a.PatternFile = std::make_shared<engine::TextAsset>("Patterns/Fuzz", Text(data, size));
    a.SetupPattern();
    (void)a.ContentError();
}

// The picture and sound headers read when no device decodes the files.
void ImageHeader(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    int w = 0, h = 0;
    (void)engine::ImageHeader::ReadSize(bytes, w, h);
    (void)engine::ImageHeader::ReadPngSize(bytes, w, h);
    (void)engine::ImageHeader::ReadJpegSize(bytes, w, h);
}

void WavHeader(const uint8_t* data, std::size_t size) {
    double seconds = 0;
    (void)engine::WavHeader::ReadLength(std::vector<uint8_t>(data, data + size), seconds);
}

// What the bridge hands a receiver must be what the callback was told: as
// many arguments as announced, none holding a NUL, the name within its size.
class NativeCheck : public QV::INativeMessageReceiver {
public:
    int32_t count = 0;
    std::size_t moduleSize = 0;
    bool got = false;
    void OnNativeMessageReceived(int32_t, const std::string& module, const std::optional<std::vector<std::string>>& args,
                                 const std::optional<std::vector<uint8_t>>& data) override {
        got = true;
        if (module.size() > moduleSize) Found("module name longer than its size", module);
        if (args && static_cast<int32_t>(args->size()) != count) Found("argument count differs", module);
        if (args)
            for (const std::string& a : *args)
                if (a.find('\0') != std::string::npos) Found("an argument holds a NUL", a);
        if (data && data->empty()) Found("an empty payload instead of none", module);
    }
};

// The rest of the bytes as a message's arguments: NUL ends each one; nothing at all is "no arguments".
std::optional<std::vector<std::string>> Arguments(const uint8_t* data, std::size_t size) {
    if (size == 0) return std::nullopt;
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back().push_back(static_cast<char>(data[i]));
    }
    return args;
}

// A permission answer for the request of id 0: whatever its shape, the
// callback hears it at most once, and a map only when the pairs add up.
void PermissionAnswer(const uint8_t* data, std::size_t size) {
    auto m = std::make_shared<QV::PermissionManager>();
    m->Init();
    int calls = 0;
    m->RequestPermissions({"A"}, [&calls](const std::optional<std::map<std::string, bool>>&) { ++calls; });
    calls = 0;  // without the library the request is answered at once; the fuzzed answer comes on top
    const auto args = Arguments(data, size);
    m->OnNativeMessageReceived(0, "PermissionManager", args, std::nullopt);
    if (calls > 1) Found("a permission answer heard twice", Text(data, size));
    QV::NativeMessageHandler::UnregisterMessageReceiver(m->GetReceiverId());
}

// The content check's answer: every waiting handler hears it once, and none is left waiting.
void ExpansionAnswer(const uint8_t* data, std::size_t size) {
    if (size == 0) return;
    auto m = std::make_shared<QV::ExpansionFileManager>();
    const int32_t method = data[0] % 3;
    int heard = 0;
    m->Init(21, -1, true, "");
    m->CheckExpansionFiles([&heard](const QV::ExpansionFileManager::Result&) { ++heard; });
    const int before = heard;  // without the library the first check has already failed
    m->CheckExpansionFiles([&heard](const QV::ExpansionFileManager::Result&) { ++heard; });
    m->OnNativeMessageReceived(method, "ExpansionFileManager", Arguments(data + 1, size - 1), std::nullopt);
    if (method == 0 && m->IsChecking()) Found("a check still waiting after its answer", Text(data, size));
    if (heard - before > 2) Found("a check heard more than once", Text(data, size));
    QV::NativeMessageHandler::UnregisterMessageReceiver(m->GetReceiverId());
}

// The more-games messages, the icon's payload first among them: a picture
// that does not decode leaves things as they were.
void MoregamesMessage(const uint8_t* data, std::size_t size) {
    if (size == 0) return;
    auto m = std::make_shared<QV::MoregamesManager>();
    int played = 0;
    m->SetPagePresenter([](QV::MoregamesManager::Handler closed) { closed(); });
    m->Init("desktop", "", [] {});
    m->DisplayMoregames([&played] { ++played; });
    std::optional<std::vector<uint8_t>> payload;
    if (size > 1) payload.emplace(data + 1, data + size);
    m->OnNativeMessageReceived(data[0] % 5, "MoregamesManager", Arguments(data + 1, size - 1), payload);
    if (played > 1) Found("the play button heard twice", Text(data, size));
    (void)m->GetMoregamesIcon();
    QV::NativeMessageHandler::UnregisterMessageReceiver(m->GetReceiverId());
}

// The content list: accepted only whole, and then every asset has its bundle and GUID.
void ContentList(const uint8_t* data, std::size_t size) {
    using QV::ContentManagement::AssetBundles::BundleContent;
    std::string error;
    const auto c = BundleContent::Parse(Text(data, size), error);
    if (!c) return;
    for (const std::string& b : c->GetAllBundles()) {
        const auto* m = c->GetManifest(b);
        if (!m) Found("a listed bundle without its manifest", b);
        for (std::size_t i = 0; i < m->Assets.size(); ++i)
            if (c->GetBundleForAsset(m->Assets[i]) != b || c->GuidToAssetPath(m->Guids.at(i)) != m->Assets[i])
                Found("an asset that does not map back", m->Assets[i]);
    }
}

// A slot's metadata as the library hands it over: raw bytes, and the same
// bytes gzipped. What decodes encodes again to a table that decodes the same.
void CloudMetadata(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> raw(data, data + size);
    for (const std::vector<uint8_t>& payload : {raw, QV::Gzip::Compress(raw)}) {
        const auto table = QV::CloudSaveManager::DecodeMetaData(payload);
        if (!table) continue;
        const auto again = QV::CloudSaveManager::EncodeMetaData(*table);
        if (!again) continue;  // a value may hold what only a damaged writer puts there
        if (QV::CloudSaveManager::DecodeMetaData(*again) != table) Found("metadata changes on a round trip", Text(data, size));
    }
}

// The framework's own language file: whatever it holds, every key read back is a key it had.
void FrameworkLanguage(const uint8_t* data, std::size_t size) {
    const std::string text = Text(data, size);
    QV::Language::Load("Fuzz", QV::Locale("en", "US"),
                       [&text](const std::string& path) -> std::optional<std::string> {
                           if (path == "Fuzz/en_US") return text;
                           return std::nullopt;
                       });
    (void)QV::Language::Get("greeting");
    (void)QV::Language::GetStringWithParams(std::vector<std::string>{"greeting", "name", "Bob"});
}

// Byte 0: the announced count; bytes 1-3: how the rest splits into name, argument block and payload.
void NativeMessage(const uint8_t* data, std::size_t size) {
    if (size < 4) return;
    const int32_t count = static_cast<int8_t>(data[0]);
    const std::size_t rest = size - 4;
    const std::size_t nameSize = std::min<std::size_t>(data[1], rest);
    const std::size_t blockSize = std::min<std::size_t>(data[2] * 4u, rest - nameSize);
    const std::size_t payloadSize = std::min<std::size_t>(data[3], rest - nameSize - blockSize);
    const char* text = reinterpret_cast<const char*>(data + 4);
    auto check = std::make_shared<NativeCheck>();
    check->count = count;
    check->moduleSize = nameSize;
    const int32_t id = QV::NativeMessageHandler::RegisterMessageReceiver(check);
    QV::NativeMessageHandler::NativeMessageReceivedCallback(
        id, 1, text, static_cast<int32_t>(nameSize), text + nameSize, static_cast<int32_t>(blockSize), count,
        data + 4 + nameSize + blockSize, static_cast<int32_t>(payloadSize));
    QV::NativeMessageHandler::ProcessMessages();
    QV::NativeMessageHandler::UnregisterMessageReceiver(id);
}

}  // namespace

const std::vector<FuzzTarget>& Targets() {
    static const std::vector<FuzzTarget> targets = {
        {"scene", Scene},          {"string_table", StringTable}, {"build_settings", BuildSettings},
        {"preferences", Preferences}, {"script", Script},         {"recording", Recording},
        {"build_scenes", BuildScenes}, {"art_description", ArtDescription}, {"credits", Credits},
        {"loc_xml", LocXml},           {"loc_table", LocTable},             {"pattern", Pattern},
        {"image_header", ImageHeader}, {"wav_header", WavHeader},           {"native_message", NativeMessage},
        {"permission_answer", PermissionAnswer}, {"expansion_answer", ExpansionAnswer},
        {"moregames_message", MoregamesMessage}, {"cloud_metadata", CloudMetadata},
        {"framework_language", FrameworkLanguage}, {"content_list", ContentList},
    };
    return targets;
}

// Compares the whole name, case included, and gives null when nothing matches; callers must test
// for that.
const FuzzTarget* FindTarget(const std::string& name) {
    for (const FuzzTarget& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

void Prepare() {
    static bool done = false;
    // Later calls return here, so the component types are registered once per process.
    if (done) return;
    done = true;
    engine::Log::SetStderrLevel(engine::LogLevel::Off);
    engine::RegisterEngineComponents();
    zdr::RegisterGameComponents();
}

}  // namespace fuzz
