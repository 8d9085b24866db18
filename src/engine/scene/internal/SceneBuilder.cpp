/*
 * Builds the object tree of one scene from parsed YAML, with prefabs expanded in place. BuildRoots
 * hands each entry to BuildEntry, which calls itself for children and goes through Instantiate for
 * a prefab; that runs BuildEntry on the prefab's root, and the instance's own keys are then laid
 * over the result. AddComponents makes or merges components and has their fields read. Errors
 * collect in the session while building goes on, so one load can report many. The object count,
 * the stack of open prefabs, the parsed prefabs and the sibling names are shared by all these
 * calls.
 */
#include "engine/scene/internal/SceneBuilder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/internal/YamlFieldReader.h"
#include "engine/yaml/YamlGuard.h"

namespace engine::detail {
namespace {

// The unknown-key message in BuildEntry spells out the same names, so a new key has to be added in
// both places.
const std::string_view kObjectKeys[] = {"name", "tag", "active", "position", "components", "children", "prefab"};

// The result points into the given vector, which must stay alive and unchanged while it is used.
const MapEntry* Pick(const std::vector<MapEntry>& entries, std::string_view name) {
    for (auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

// Gives the path an object will have before it exists, for messages about entries that may never
// be built.
std::string JoinPath(const GameObject* parent, const std::string& name) {
    return parent ? parent->path() + "/" + name : name;
}

// Counts the object itself: 0 for null, 1 for a root, 2 for its child.
int Depth(const GameObject* go) {
    int depth = 0;
    for (; go; go = go->parent()) ++depth;
    return depth;
}

}  // namespace

void SceneBuilder::Error(const std::string& file, const YAML::Mark& mark, const std::string& objectPath,
                         const std::string& field, std::string message) {
    session_.Error(IssueAt(file, mark, objectPath, field, std::move(message)));
}

// Takes the header keys out of the document and returns the others for the caller to judge. A null
// title, author or license pointer means that the value is checked but not kept.
std::vector<MapEntry> SceneBuilder::ReadHeader(const YAML::Node& doc, const std::string& file,
                                               std::vector<SceneIssue>& errors, int& version, std::string* title,
                                               std::string* author, std::string* license) {
    std::vector<MapEntry> rest;
    bool haveVersion = false;
    for (MapEntry& e : Entries(doc, file, "", "", errors)) {
        // Also null for a header key whose text the caller does not want, so the branch below has
        // to test the names again; otherwise such a key would land among the rest.
        std::string* text = e.name == "title" ? title : e.name == "author" ? author : e.name == "license" ? license
                                                                                                           : nullptr;
        if (e.name == "version") {
            haveVersion = true;
            int v = 0;
            if (!ReadInt(e.value, v))
                errors.push_back(IssueAt(file, MarkOf(e), "", "version", "expected an integer, got " + Describe(e.value)));
            else if (v < 1)
                errors.push_back(IssueAt(file, MarkOf(e), "", "version", "must be 1 or more"));
            else if (v > SceneLoader::kFormatVersion)
                errors.push_back(IssueAt(file, MarkOf(e), "", "version",
                                         "version " + std::to_string(v) + " is newer than this game reads (up to " +
                                             std::to_string(SceneLoader::kFormatVersion) + ")"));
            // Handed back even when refused. With a format version of 1, a file that says 2 gets
            // an error and still returns 2, so callers must go by the errors.
            version = v;
        } else if (e.name == "title" || e.name == "author" || e.name == "license") {
            if (!e.value.IsScalar())
                errors.push_back(IssueAt(file, MarkOf(e), "", e.name, "expected text, got " + Describe(e.value)));
            else if (text)
                *text = e.value.Scalar();
        } else {
            rest.push_back(std::move(e));
        }
    }
    if (!haveVersion) errors.push_back(IssueAt(file, doc.Mark(), "", "version", "missing required key"));
    return rest;
}

// An empty objects key is a scene without objects, not an error. An entry that fails does not stop
// the ones after it.
void SceneBuilder::BuildRoots(const YAML::Node& objects, const std::string& file) {
    if (objects.IsNull()) return;
    if (!objects.IsSequence()) {
        Error(file, objects.Mark(), "", "objects", "expected a list of objects, got " + Describe(objects));
        return;
    }
    for (std::size_t i = 0; i < objects.size(); ++i) BuildEntry(objects[i], nullptr, file, i, {});
}

// Returns null only when nothing was built; an object with bad keys is still returned, with its
// errors in the session. For a prefab instance this runs twice on the same object: inside
// Instantiate with the prefab's root, then here with the instance's own keys.
GameObject* SceneBuilder::BuildEntry(const YAML::Node& entry, GameObject* parent, const std::string& file,
                                     std::size_t index, As as) {
    Scene& scene = session_.scene();
    // The error comes only when the count equals the cap, and the increment then moves it past, so
    // later entries are dropped silently.
    if (objects_ >= kMaxObjects) {
        // Prefabs inside prefabs multiply too; past the cap the rest is only noise.
        if (objects_++ == kMaxObjects)
            Error(file, entry.Mark(), JoinPath(parent, "[" + std::to_string(index) + "]"), "",
                  "more than " + std::to_string(kMaxObjects) + " objects in one scene; the rest is not built");
        return nullptr;
    }
    // The parent's depth is the number of levels already used, so an object may sit at level
    // kMaxDepth but not below it.
    if (Depth(parent) >= kMaxDepth) {
        TooDeep(file, entry.Mark(), JoinPath(parent, "[" + std::to_string(index) + "]"),
                "objects nested more than " + std::to_string(kMaxDepth) + " deep, prefabs included");
        return nullptr;
    }
    if (!entry.IsMap()) {
        Error(file, entry.Mark(), JoinPath(parent, "[" + std::to_string(index) + "]"), "",
              "expected an object (a map with name, components, ...), got " + Describe(entry));
        return nullptr;
    }
    // Held back because the object's path is not known until its name has been looked up among
    // these same entries.
    std::vector<SceneIssue> keyErrors;
    std::vector<MapEntry> entries = Entries(entry, file, "", "", keyErrors);
    const MapEntry* nameE = Pick(entries, "name");
    const MapEntry* prefabE = Pick(entries, "prefab");

    // The place in the list stands in for a missing name, so the fourth entry under Zone02 is
    // reported as "Zone02/[3]". A name given by a prefab instance comes before the one in the
    // prefab file.
    std::string display = "[" + std::to_string(index) + "]";
    if (as.name)
        display = *as.name;
    else if (nameE && nameE->value.IsScalar() && !nameE->value.Scalar().empty())
        display = nameE->value.Scalar();
    std::string objectPath = JoinPath(parent, display);
    for (SceneIssue& e : keyErrors) {
        e.objectPath = objectPath;
        session_.Error(std::move(e));
    }
    for (const MapEntry& e : entries)
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), e.name) == std::end(kObjectKeys))
            Error(file, e.key.Mark(), objectPath, e.name,
                  "unknown key; an object has: name, tag, active, position, components, children, prefab");

    GameObject* go = nullptr;
    std::vector<Component*> fromPrefab;
    // An instance is not counted here, since its root is counted by the nested call; counting both
    // would charge one object twice.
    if (!prefabE) ++objects_;
    if (prefabE) {
        // When prefab roots are themselves prefabs, the outermost name is passed all the way down.
        // Null leaves the root with the name from its own file.
        const std::string* instanceName = as.name ? as.name : (nameE && nameE->value.IsScalar() ? &display : nullptr);
        go = Instantiate(*prefabE, parent, file, index, objectPath, instanceName);
        if (go)
            for (auto& c : go->components()) fromPrefab.push_back(c.get());
        else
            go = &scene.CreateObject(display, parent);  // a stand-in, so the rest of the entry is still checked
    } else {
        // An instance may leave its name out, but a prefab's root needs one of its own even when
        // the instance names it.
        if (!nameE) Error(file, entry.Mark(), objectPath, "name", "missing required key");
        go = &scene.CreateObject(display, parent);
    }
    // Read again because a prefab may have brought its own name: an unnamed instance shown as
    // "[2]" so far can now be "Door".
    objectPath = go->path();

    // The name in a prefab file is checked even when the instance overrides it; only setting it is
    // skipped.
    if (nameE) {
        const YAML::Node& v = nameE->value;
        if (!v.IsScalar() || v.Scalar().empty())
            Error(file, MarkOf(*nameE), objectPath, "name", "expected a name, got " + Describe(v));
        else if (v.Scalar().find('/') != std::string::npos)
            Error(file, MarkOf(*nameE), objectPath, "name", "a name cannot contain '/'");
        else if (!as.name)
            go->SetName(v.Scalar());
    }
    // For this key and the two after it, leaving it out keeps what the object already has, so an
    // instance overrides only what it names.
    if (const MapEntry* e = Pick(entries, "tag")) {
        if (e->value.IsScalar())
            go->SetTag(e->value.Scalar());
        else
            Error(file, MarkOf(*e), objectPath, "tag", "expected a tag name, got " + Describe(e->value));
    }
    if (const MapEntry* e = Pick(entries, "active")) {
        bool on = true;
        if (ReadBool(e->value, on))
            go->SetActive(on);
        else
            Error(file, MarkOf(*e), objectPath, "active", "expected true or false, got " + Describe(e->value));
    }
    // Two numbers set z to 0, even where the prefab gave another z.
    if (const MapEntry* e = Pick(entries, "position")) {
        std::vector<float> p;
        if (ReadFloats(e->value, 2, 3, p))
            go->SetLocalPosition({p[0], p[1], p.size() > 2 ? p[2] : 0.0f});
        else
            Error(file, MarkOf(*e), objectPath, "position", "expected [x, y] or [x, y, z], got " + Describe(e->value));
    }
    // Runs after the last rename. A prefab's root is skipped because the instance's call checks
    // the same object; registering it in both would report it as its own duplicate.
    if (!as.prefabRoot) CheckSiblingName(*go, file, nameE ? nameE->value.Mark() : entry.Mark());

    if (const MapEntry* e = Pick(entries, "components")) AddComponents(*go, *e, file, objectPath, fromPrefab);
    // An instance's children are added behind the prefab's and never merged with them, so a
    // repeated name is an error. Numbering goes on from the existing children: after two from the
    // prefab, an unnamed one is "[2]".
    if (const MapEntry* e = Pick(entries, "children")) {
        if (e->value.IsSequence()) {
            for (std::size_t i = 0; i < e->value.size(); ++i)
                BuildEntry(e->value[i], go, file, go->childCount(), {});
        } else if (!e->value.IsNull()) {
            Error(file, MarkOf(*e), objectPath, "children", "expected a list of objects, got " + Describe(e->value));
        }
    }
    return go;
}

// One flag serves both the object and the prefab limit, so a load reports only the first time
// either is passed.
void SceneBuilder::TooDeep(const std::string& file, const YAML::Mark& mark, const std::string& objectPath,
                           std::string message) {
    if (!tooDeep_) Error(file, mark, objectPath, "", std::move(message) + "; the rest below is not built");
    tooDeep_ = true;
}

// Every null return has reported its error or was silenced on purpose, so the caller need not add
// one.
GameObject* SceneBuilder::Instantiate(const MapEntry& prefabKey, GameObject* parent, const std::string& file,
                                      std::size_t index, const std::string& objectPath, const std::string* name) {
    const YAML::Node& v = prefabKey.value;
    if (!v.IsScalar() || !IsContentPath(v.Scalar())) {
        Error(file, MarkOf(prefabKey), objectPath, "prefab", "expected a prefab name such as Folder/Name, got " +
                                                                 Describe(v));
        return nullptr;
    }
    const std::string prefabName = v.Scalar();
    // The stack holds the prefabs being expanded now. With A, B and C open, asking for B again
    // reports "B -> C -> B", starting at the repeated name.
    if (auto it = std::find(prefabStack_.begin(), prefabStack_.end(), prefabName); it != prefabStack_.end()) {
        std::string chain;
        for (; it != prefabStack_.end(); ++it) chain += *it + " -> ";
        Error(file, MarkOf(prefabKey), objectPath, "prefab", "prefab cycle: " + chain + prefabName);
        return nullptr;
    }
    if (prefabStack_.size() >= kMaxPrefabNesting) {
        TooDeep(file, MarkOf(prefabKey), objectPath,
                "prefabs nested more than " + std::to_string(kMaxPrefabNesting) + " deep");
        return nullptr;
    }
    const Prefab* prefab = FindPrefab(prefabName, file, MarkOf(prefabKey), objectPath);
    if (!prefab) return nullptr;
    // Popped once the root is built, so siblings may use the same prefab without looking like a
    // cycle. The early returns above come before the push and leave the stack balanced.
    prefabStack_.push_back(prefabName);
    // Nested prefabs can add entries to prefabs_ during this call, so its elements must stay in
    // place as it grows.
    GameObject* go = BuildEntry(prefab->root, parent, prefab->file, index, As{name, true});
    prefabStack_.pop_back();
    return go;
}

// Each name is parsed once per builder, and failures are kept too, so later uses read no file.
const SceneBuilder::Prefab* SceneBuilder::FindPrefab(const std::string& name, const std::string& file,
                                                     const YAML::Mark& mark, const std::string& objectPath) {
    auto [it, fresh] = prefabs_.try_emplace(name);
    Prefab& p = it->second;
    if (fresh) Parse(name, p);
    // A missing prefab is reported at every use, each being a place to fix;
    // a broken one was reported once, in its own file.
    if (p.state == Prefab::Missing)
        Error(file, mark, objectPath, "prefab", "no prefab \"" + name + "\" (" + p.file + ")");
    return p.state == Prefab::Ok ? &p : nullptr;
}

void SceneBuilder::Parse(const std::string& name, Prefab& p) {
    p.file = SceneLoader::PrefabPath(name);
    std::optional<std::string> text = source_ ? source_(p.file) : std::nullopt;
    if (!text) {
        p.state = Prefab::Missing;
        return;
    }
    // Broken until proven otherwise: each early return below leaves this state, and only the last
    // line can change it to Ok.
    p.state = Prefab::Broken;
    YAML::Node doc;
    YamlGuard::Problem problem;
    if (!YamlGuard::Load(*text, doc, problem)) {
        session_.Error({p.file, problem.line, problem.column, "", "", problem.message});
        return;
    }
    if (!doc.IsMap()) {
        Error(p.file, doc.Mark(), "", "", "expected a prefab (a map with version and root), got " + Describe(doc));
        return;
    }
    // Errors are only added, so an equal count at the end means that neither the header nor the
    // root had a problem.
    const std::size_t before = session_.errors().size();
    int version = 0;
    bool haveRoot = false;
    for (MapEntry& e : ReadHeader(doc, p.file, session_.errors(), version, nullptr, nullptr, nullptr)) {
        if (e.name != "root") {
            Error(p.file, e.key.Mark(), "", e.name, "unknown key; a prefab file has: version, title, author, "
                                                    "license, root");
            continue;
        }
        haveRoot = true;
        if (e.value.IsMap())
            p.root.reset(e.value);
        else
            Error(p.file, MarkOf(e), "", "root", "expected an object, got " + Describe(e.value));
    }
    if (!haveRoot) Error(p.file, doc.Mark(), "", "root", "missing required key");
    if (session_.errors().size() == before) p.state = Prefab::Ok;
}

// Each entry takes the first unclaimed prefab component of its type, else makes a new one. If the
// prefab has two of a type and the instance lists three, the first two change those in order and
// the third is added. Components made here are not merge targets, so a plain object can hold
// several of one type.
void SceneBuilder::AddComponents(GameObject& go, const MapEntry& list, const std::string& file,
                                 const std::string& objectPath, std::vector<Component*> mergeTargets) {
    if (list.value.IsNull()) return;
    if (!list.value.IsSequence()) {
        Error(file, MarkOf(list), objectPath, "components", "expected a list of components, got " +
                                                                Describe(list.value));
        return;
    }
    std::vector<bool> merged(mergeTargets.size(), false);
    for (std::size_t i = 0; i < list.value.size(); ++i) {
        const YAML::Node item = list.value[i];
        const std::string slot = "components[" + std::to_string(i) + "]";
        if (!item.IsMap()) {
            Error(file, item.Mark(), objectPath, slot,
                  "expected a component (a map with type and fields), got " + Describe(item));
            continue;
        }
        // The type comes first: it says which fields the other keys may name.
        YAML::Node typeNode, typeKey;
        bool typed = false;
        // Searched in the raw map because Entries, called further down, needs the type name for
        // the field names in its messages.
        for (auto it = item.begin(); it != item.end() && !typed; ++it)
            if (it->first.IsScalar() && it->first.Scalar() == "type") {
                // YAML nodes are handles: reset points this one at another node, while assigning
                // to a bound handle would change the node it refers to.
                typeKey.reset(it->first);
                typeNode.reset(it->second);
                typed = true;
            }
        if (!typed) {
            Error(file, item.Mark(), objectPath, slot + ".type", "missing required key");
            continue;
        }
        if (!typeNode.IsScalar()) {
            Error(file, typeKey.Mark(), objectPath, slot + ".type", "expected a component type, got " +
                                                                        Describe(typeNode));
            continue;
        }
        const std::string typeName = typeNode.Scalar();
        const ComponentType* type = TypeRegistry::Find(typeName);
        if (!type) {
            Error(file, typeNode.Mark(), objectPath, "", "unknown component type \"" + typeName + "\"");
            continue;
        }

        std::vector<MapEntry> fields;
        const MapEntry* enabled = nullptr;
        std::vector<MapEntry> entries = Entries(item, file, objectPath, typeName + ".", session_.errors());
        for (MapEntry& e : entries)
            if (e.name != "type" && e.name != "enabled") fields.push_back(e);
        // Points into entries, which therefore has to live until the flag is applied at the end of
        // the loop body.
        enabled = Pick(entries, "enabled");

        Component* c = nullptr;
        for (std::size_t k = 0; k < mergeTargets.size() && !c; ++k)
            if (!merged[k] && mergeTargets[k]->type().type == type->type) {
                merged[k] = true;
                c = mergeTargets[k];
            }
        if (!c) {
            std::unique_ptr<Component> made = type->create();
            if (!made) {
                Error(file, typeNode.Mark(), objectPath, "", "component type \"" + typeName + "\" cannot be made");
                continue;
            }
            // The object takes ownership; c is only borrowed from here on.
            c = go.Attach(std::move(made), type->type);
        }
        const YAML::Mark at = typeNode.Mark();
        c->SetSourceLocation(file, at.line >= 0 ? at.line + 1 : 0);
        YamlFieldReader(session_, *c, file, objectPath, typeName).Read(std::move(fields));
        // Without this key a merged component stays enabled or disabled as the prefab left it.
        if (enabled) {
            bool on = true;
            if (ReadBool(enabled->value, on))
                c->SetEnabled(on);
            else
                Error(file, MarkOf(*enabled), objectPath, typeName + ".enabled",
                      "expected true or false, got " + Describe(enabled->value));
        }
    }
}

// Call this only once the name is final. Roots share the null parent, so they must differ from
// each other too. The first holder of a name keeps its place, and each later one is reported
// against it, with the line left out when its mark has none.
void SceneBuilder::CheckSiblingName(GameObject& go, const std::string& file, const YAML::Mark& mark) {
    auto [it, added] = names_.try_emplace({go.parent(), go.name()}, Place{file, mark});
    if (added) return;
    const Place& first = it->second;
    std::string where = first.file;
    if (first.mark.line >= 0) where += ":" + std::to_string(first.mark.line + 1);
    Error(file, mark, go.path(), "name", "another object here already has this name (" + where + ")");
}

}  // namespace engine::detail
