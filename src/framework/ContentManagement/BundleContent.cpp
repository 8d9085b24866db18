/*
 * Turns the JSON content list into lookup maps between packages, bundles, assets and GUIDs. Parse
 * checks size, depth and shape first, then fills the maps entry by entry, and last walks the
 * dependencies, which needs the manifests complete. The first problem ends it with a message and
 * no object, so a half-filled list never reaches a caller. Instance loads the generated list once,
 * and the remaining methods are plain lookups in the finished maps.
 */
#include "framework/ContentManagement/BundleContent.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/files/FileReader.h"

namespace QV::ContentManagement::AssetBundles {
namespace {

using json = nlohmann::json;

// A name that is a name: no folder steps in or out of where bundles live.
bool SafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// Appends to `out` as it goes, so after a false return the list may hold the texts before the bad
// one; Parse then gives up altogether.
bool Strings(const json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    for (const json& s : j) {
        if (!s.is_string()) return false;
        out.push_back(s.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<BundleContent> BundleContent::Parse(const std::string& text, std::string& error) {
    auto fail = [&error](std::string why) -> std::optional<BundleContent> {
        error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) return fail("larger than " + std::to_string(kMaxBytes) + " bytes");
    // Nesting is counted while parsing, so a deep list is refused before it is built.
    bool tooDeep = false;
    // Once the flag is set, each later event is rejected too, however shallow, so nothing more is
    // kept. The root object itself counts as depth 0.
    const json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested below.
    json doc = json::parse(text, depthCheck, false);
    // Tested before the shape, because a rejected parse also leaves a discarded document and would
    // be reported as "not a JSON object".
    if (tooDeep) return fail("nested deeper than " + std::to_string(kMaxDepth));
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    if (!doc.contains("dlcToBundleMapping") || !doc["dlcToBundleMapping"].is_array())
        return fail("dlcToBundleMapping: expected an array");
    if (!doc.contains("manifests") || !doc["manifests"].is_array()) return fail("manifests: expected an array");

    BundleContent c;
    std::size_t index = 0;
    for (const json& entry : doc["dlcToBundleMapping"]) {
        const std::string where = "dlcToBundleMapping[" + std::to_string(index++) + "]";
        if (!entry.is_object() || !entry.contains("dlc") || !entry["dlc"].is_number_integer())
            return fail(where + ".dlc: expected a whole number");
        const int64_t number = entry["dlc"].get<int64_t>();
        // Compared in 64 bits before the cast to the enum: 4294967296 narrowed to 32 bits would
        // become 0 and pass for the base game.
        if (number != static_cast<int64_t>(DLC::BASE_GAME)) return fail(where + ".dlc: no package " + std::to_string(number));
        const DLC dlc = static_cast<DLC>(number);
        std::vector<std::string> names;
        if (!entry.contains("bundles") || !Strings(entry["bundles"], names))
            return fail(where + ".bundles: expected an array of names");
        if (c.dlcToBundleMapping.count(dlc)) return fail(where + ".dlc: package listed twice");
        for (const std::string& b : names) {
            if (!SafeName(b)) return fail(where + ".bundles: \"" + b + "\" is not a bundle name");
            // emplace leaves an existing entry alone and reports false, so a name repeated in the
            // list is caught here and a bundle belongs to one package only.
            if (!c.bundleToDlcMapping.emplace(b, dlc).second) return fail(where + ".bundles: \"" + b + "\" listed twice");
        }
        c.dlcToBundleMapping[dlc] = std::move(names);
    }
    index = 0;
    for (const json& m : doc["manifests"]) {
        const std::string where = "manifests[" + std::to_string(index++) + "]";
        if (!m.is_object()) return fail(where + ": expected an object");
        BundleManifest man;
        const auto name = m.find("<BundleName>k__BackingField");
        if (name == m.end() || !name->is_string() || !SafeName(name->get<std::string>()))
            return fail(where + ": <BundleName>k__BackingField: expected a bundle name");
        man.BundleName = name->get<std::string>();
        const auto crc = m.find("<CRC>k__BackingField");
        // The JSON library marks whole numbers without a sign as unsigned, so -1 and 1.5 both fail
        // here. The range is tested on the 64-bit value, before narrowing: 4294967295 is the
        // largest accepted.
        if (crc == m.end() || !crc->is_number_unsigned() || crc->get<uint64_t>() > UINT32_MAX)
            return fail(where + ": <CRC>k__BackingField: expected a 32-bit checksum");
        man.CRC = static_cast<uint32_t>(crc->get<uint64_t>());
        // Each pair ties a JSON field to the member it fills, so the three lists share one check
        // and are written straight into `man`.
        for (auto [field, list] : {std::pair{"<Assets>k__BackingField", &man.Assets},
                                   std::pair{"<Guids>k__BackingField", &man.Guids},
                                   std::pair{"<Dependencies>k__BackingField", &man.Dependencies}}) {
            const auto f = m.find(field);
            if (f == m.end() || !Strings(*f, *list)) return fail(where + ": " + field + ": expected an array of texts");
        }
        // Guids[i] belongs to Assets[i], and the loop below indexes both by the asset count, so 3
        // assets with 2 GUIDs must stop here. Surplus GUIDs are allowed and get no mapping.
        if (man.Guids.size() < man.Assets.size())
            return fail(where + ": " + std::to_string(man.Assets.size()) + " assets but only " +
                        std::to_string(man.Guids.size()) + " GUIDs");
        if (c.manifests.count(man.BundleName)) return fail(where + ": bundle \"" + man.BundleName + "\" listed twice");
        for (std::size_t i = 0; i < man.Assets.size(); ++i) {
            // Both maps span the whole list, so a GUID or asset path must be unique across
            // bundles, not just within its own.
            if (!c.guidToPathMapping.emplace(man.Guids[i], man.Assets[i]).second)
                return fail(where + ": GUID \"" + man.Guids[i] + "\" listed twice");
            if (!c.assetToBundleMapping.emplace(man.Assets[i], man.BundleName).second)
                return fail(where + ": asset \"" + man.Assets[i] + "\" listed twice");
        }
        // Keeps the order of the file, which the name-sorted manifest map loses. It has to come
        // before the next line, which moves `man` away.
        c.bundles.push_back(man.BundleName);
        c.manifests.emplace(man.BundleName, std::move(man));
    }
    // Every dependency is a bundle of the list, and no bundle needs itself, however far round.
    for (const auto& [bundle, man] : c.manifests)
        for (const std::string& d : man.Dependencies)
            if (!c.manifests.count(d)) return fail("bundle \"" + bundle + "\" needs \"" + d + "\", which is not listed");
    std::map<std::string, int> state;  // 1 on the way, 2 done
    // Walks dependencies depth first; meeting a bundle still marked 1 means the walk has come back
    // to it. If a needs b and b needs a, both are marked 1, then a is found again and the result
    // is false. The at() cannot throw, as each dependency was found in the manifests above.
    std::function<bool(const std::string&)> acyclic = [&](const std::string& b) {
        int& s = state[b];
        if (s == 2) return true;
        if (s == 1) return false;
        s = 1;
        for (const std::string& d : c.manifests.at(b).Dependencies)
            if (!acyclic(d)) return false;
        state[b] = 2;
        return true;
    };
    // Starts from each bundle, since a cycle may not be reachable from the first. The shared marks
    // let a finished bundle answer at once.
    for (const std::string& b : c.bundles)
        if (!acyclic(b)) return fail("bundle \"" + b + "\" depends on itself through its dependencies");
    return c;
}

const BundleContent* BundleContent::Instance() {
    // A failed load is remembered as well: later calls return null without reading or logging
    // again. After a success the pointer stays valid until the program's static objects are
    // destroyed.
    static const std::optional<BundleContent> loaded = [] {
        const std::string file = engine::Paths::generated() + kPath;
        const engine::FileReader::Result read = engine::FileReader::Read(file, kMaxBytes);
        if (!read.ok()) {
            engine::Log::Error("the content list: ", engine::FileReader::Describe(file, read, kMaxBytes));
            return std::optional<BundleContent>();
        }
        std::string error;
        std::optional<BundleContent> c = Parse(read.bytes, error);
        if (!c) engine::Log::Error(file, ": ", error);
        return c;
    }();
    return loaded ? &*loaded : nullptr;
}

std::optional<std::string> BundleContent::GuidToAssetPath(const std::string& guid) const {
    auto it = guidToPathMapping.find(guid);
    return it == guidToPathMapping.end() ? std::nullopt : std::optional(it->second);
}

std::optional<std::string> BundleContent::GetBundleForAsset(const std::string& path) const {
    auto it = assetToBundleMapping.find(path);
    return it == assetToBundleMapping.end() ? std::nullopt : std::optional(it->second);
}

// Points into this object's map, so the result must not outlive the BundleContent; null for an
// unknown name.
const BundleManifest* BundleContent::GetManifest(const std::string& bundle) const {
    auto it = manifests.find(bundle);
    return it == manifests.end() ? nullptr : &it->second;
}

// Null means the package is not in the list; a listed package without bundles gives an empty
// vector instead.
const std::vector<std::string>* BundleContent::GetBundlesForDLC(DLC dlc) const {
    auto it = dlcToBundleMapping.find(dlc);
    return it == dlcToBundleMapping.end() ? nullptr : &it->second;
}

// An unlisted bundle also answers BASE_GAME, so the result does not prove that the name is known.
DLC BundleContent::GetDLCForBundle(const std::string& bundle) const {
    auto it = bundleToDlcMapping.find(bundle);
    return it == bundleToDlcMapping.end() ? DLC::BASE_GAME : it->second;
}

}  // namespace QV::ContentManagement::AssetBundles
