/*
 * Fills one component's fields from YAML by handing itself to the component's Reflect, which calls
 * back with field names and places to store values. Read pushes a frame with the map's keys; a
 * callback asks Take for its value in the innermost frame, then converts it or reports through
 * Fail. List and RecordField push further frames around their nested callbacks and pop them
 * afterwards, so the same callbacks serve components, records and list elements. References and
 * resources that fail to load go to the session with their path and position.
 */
#include "engine/scene/internal/YamlFieldReader.h"

#include "engine/scene/internal/FieldPath.h"

namespace engine::detail {
namespace {

// Messages stay short: 20 names print as the first 16 followed by ", ...".
std::string JoinNames(const std::vector<std::string>& names) {
    constexpr std::size_t kMax = 16;
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < kMax; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > kMax) out += ", ...";
    return out;
}

const char* KindName(ResourceKind k) {
    switch (k) {
        case ResourceKind::Texture: return "texture";
        case ResourceKind::AudioClip: return "sound";
        case ResourceKind::TextAsset: return "text";
    }
    return "resource";
}

}  // namespace

YamlFieldReader::YamlFieldReader(LoadSession& session, Component& c, std::string file, std::string objectPath,
                                 std::string typeName)
    : session_(session),
      component_(c),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      typeName_(std::move(typeName)) {}

// Starts from an empty frame stack, so one reader can be used again.
void YamlFieldReader::Read(std::vector<MapEntry> fields) {
    frames_.clear();
    Frame f;
    // Sized before the next line moves `fields` away; `used` must stay parallel to `keys`.
    f.used.assign(fields.size(), false);
    f.keys = std::move(fields);
    frames_.push_back(std::move(f));
    component_.Reflect(*this);
    // Must come after Reflect: only then are all the visited names known and the matched keys
    // marked.
    ReportUnknownKeys(frames_.back(), typeName_);
    frames_.clear();
}

// False means the field was not given, and callers then return without touching it.
bool YamlFieldReader::Take(const char* name, Given& g) {
    Frame& f = frames_.back();
    // A list element has no key, so the name is ignored and the element itself is the value.
    if (f.element) {
        g.value.reset(f.node);
        g.mark = f.node.Mark();
        g.path = f.path;
        return true;
    }
    // Recorded even when the key is absent, so the unknown-key message can list every field
    // visited.
    f.known.emplace_back(name);
    for (std::size_t i = 0; i < f.keys.size(); ++i) {
        if (f.keys[i].name != name) continue;
        f.used[i] = true;
        // Plain assignment would write into the document; reset only rebinds the handle.
        g.value.reset(f.keys[i].value);
        g.mark = MarkOf(f.keys[i]);
        g.path = MemberPath(f.path, name);
        return true;
    }
    return false;
}

// The message is left empty: Fail fills it in, while Reference and Resource hand the bare position
// to the session.
SceneIssue YamlFieldReader::Where(const Given& g) const {
    return IssueAt(file_, g.mark, objectPath_, FieldName(g.path), "");
}

void YamlFieldReader::Fail(const Given& g, std::string message) {
    SceneIssue e = Where(g);
    e.message = std::move(message);
    session_.Error(std::move(e));
}

// A key is unknown when no Take in this frame matched it. Nested maps have their own frames, so
// their keys are checked separately against the record's fields.
void YamlFieldReader::ReportUnknownKeys(const Frame& f, const std::string& owner) {
    for (std::size_t i = 0; i < f.keys.size(); ++i) {
        if (f.used[i]) continue;
        std::string msg = f.known.empty() ? "unknown field; " + owner + " has no fields"
                                          : "unknown field; " + owner + " has: " + JoinNames(f.known);
        session_.Error(
            IssueAt(file_, f.keys[i].key.Mark(), objectPath_, FieldName(MemberPath(f.path, f.keys[i].name.c_str())),
                    std::move(msg)));
    }
}

// Take must run first, since it fills `g`; a field that was not given short-circuits and is no
// error.
void YamlFieldReader::Bool(const char* name, bool& v) {
    Given g;
    if (Take(name, g) && !ReadBool(g.value, v)) Fail(g, "expected true or false, got " + Describe(g.value));
}

void YamlFieldReader::Int(const char* name, int& v) {
    Given g;
    if (Take(name, g) && !ReadInt(g.value, v)) Fail(g, "expected an integer, got " + Describe(g.value));
}

void YamlFieldReader::Float(const char* name, float& v) {
    Given g;
    if (Take(name, g) && !ReadFloat(g.value, v)) Fail(g, "expected a number, got " + Describe(g.value));
}

// Quotes make no difference here: an unquoted 12 is stored as the text "12". A null value empties
// the string.
void YamlFieldReader::String(const char* name, std::string& v) {
    Given g;
    if (!Take(name, g)) return;
    if (g.value.IsScalar())
        v = g.value.Scalar();
    else if (g.value.IsNull())
        v.clear();
    else
        Fail(g, "expected text, got " + Describe(g.value));
}

// `assign` runs only once the whole list has been read, so [1, oops] for a vector changes neither
// component.
template <class F>
void YamlFieldReader::Numbers(const char* name, std::size_t min, std::size_t max, const char* shape, F assign) {
    Given g;
    if (!Take(name, g)) return;
    std::vector<float> n;
    if (ReadFloats(g.value, min, max, n))
        assign(n);
    else
        Fail(g, std::string("expected ") + shape + ", got " + Describe(g.value));
}

void YamlFieldReader::Vec2(const char* name, Vector2& v) {
    Numbers(name, 2, 2, "[x, y]", [&](const std::vector<float>& n) { v = {n[0], n[1]}; });
}

// With two numbers z becomes 0 instead of keeping its old value: [3, 4] sets (3, 4, 0) even over a
// prefab's z of 5.
void YamlFieldReader::Vec3(const char* name, Vector3& v) {
    Numbers(name, 2, 3, "[x, y] or [x, y, z]",
            [&](const std::vector<float>& n) { v = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f}; });
}

void YamlFieldReader::RectField(const char* name, Rect& v) {
    Numbers(name, 4, 4, "[x, y, width, height]", [&](const std::vector<float>& n) { v = {n[0], n[1], n[2], n[3]}; });
}

// Leaving out alpha means opaque: [1, 0, 0] sets alpha to 1, whatever it was before.
void YamlFieldReader::ColorField(const char* name, Color& v) {
    Numbers(name, 3, 4, "[r, g, b] or [r, g, b, a]",
            [&](const std::vector<float>& n) { v = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f}; });
}

// Accepts a member's number or its name, and stores only values the enum knows.
void YamlFieldReader::Enum(const char* name, const EnumSlot& s) {
    Given g;
    if (!Take(name, g)) return;
    std::vector<std::string> members;
    for (auto& m : s.info->members) members.push_back(m.first);
    const std::string one = "; one of: " + JoinNames(members);
    int value = 0;
    // Numbers are tried first. A quoted "2" is not plain, so it falls through and is looked up as
    // a name.
    if (ReadInt(g.value, value)) {
        if (s.info->NameOf(value))
            s.set(s.field, value);
        else
            Fail(g, "no member of " + s.info->typeName + " has the value " + std::to_string(value) + one);
    } else if (g.value.IsScalar() && s.info->ValueOf(g.value.Scalar(), value)) {
        s.set(s.field, value);
    } else {
        Fail(g, "expected a member of " + s.info->typeName + ", got " + Describe(g.value) + one);
    }
}

void YamlFieldReader::Reference(const char* name, const RefSlot& s) {
    Given g;
    if (!Take(name, g)) return;
    if (g.value.IsNull() || (g.value.IsScalar() && g.value.Scalar().empty())) {
        s.assign(s.field, nullptr);
        // The field is settled as null, so the session must drop what it holds for this path, such
        // as a reference from the prefab.
        session_.Forget(component_, g.path);
        return;
    }
    // A list or map turns into empty text here and fails the next check, so one message covers all
    // the wrong shapes.
    const std::string text = g.value.IsScalar() ? g.value.Scalar() : std::string();
    // The length check refuses a lone "@", which names nothing.
    if (text.size() < 2 || text[0] != '@') {
        Fail(g, "expected \"@path\" or null, got " + Describe(g.value));
        return;
    }
    // The target may not be built yet, so only the text after "@" is passed on, with the position
    // for a later error.
    session_.GiveReference(component_, g.path, text.substr(1), s.typeName, Where(g));
}

void YamlFieldReader::Resource(const char* name, const ResourceSlot& s) {
    Given g;
    if (!Take(name, g)) return;
    const bool none = g.value.IsNull() || (g.value.IsScalar() && g.value.Scalar().empty());
    if (none) {
        s.load(s.field, "");  // an empty path clears the field
        session_.Forget(component_, g.path);
        return;
    }
    if (!g.value.IsScalar()) {
        Fail(g, std::string("expected a ") + KindName(s.kind) + " path, got " + Describe(g.value));
        return;
    }
    const std::string path = g.value.Scalar();
    // A successful load settles the field, so an earlier missing resource recorded for this path
    // no longer counts.
    if (s.load(s.field, path))
        session_.Forget(component_, g.path);
    else
        session_.GiveMissingResource(component_, g.path, path, KindName(s.kind), Where(g));
}

void YamlFieldReader::List(const char* name, const ListSlot& s) {
    Given g;
    if (!Take(name, g)) return;
    // Null is accepted and gives an empty list.
    if (!g.value.IsSequence() && !g.value.IsNull()) {
        Fail(g, "expected a list, got " + Describe(g.value));
        return;
    }
    // A list given again replaces the old one whole, elements included.
    session_.ForgetElements(component_, g.path);
    const std::size_t n = g.value.IsSequence() ? g.value.size() : 0;
    // Going through zero drops the old elements; otherwise a list of the same length would keep
    // old values in fields the new elements leave out.
    s.resize(s.field, 0);
    s.resize(s.field, n);
    for (std::size_t i = 0; i < n; ++i) {
        Frame f;
        f.element = true;
        f.node.reset(g.value[i]);
        f.path = ElementPath(g.path, i);
        // This may move the frames in memory, which is harmless because `g` holds its own copy of
        // the path.
        frames_.push_back(std::move(f));
        s.element(s.field, i, *this);
        frames_.pop_back();
    }
}

void YamlFieldReader::RecordField(const char* name, const RecordSlot& s) {
    Given g;
    if (!Take(name, g)) return;
    // Unlike a list, a record refuses null. Fields missing from the map keep their values.
    if (!g.value.IsMap()) {
        Fail(g, std::string("expected a map of ") + s.typeName + " fields, got " + Describe(g.value));
        return;
    }
    Frame f;
    f.keys = Entries(g.value, file_, objectPath_, FieldName(g.path) + ".", session_.errors());
    f.used.assign(f.keys.size(), false);
    // Nested names extend this path, so errors and session entries name the inner field, not just
    // the record.
    f.path = g.path;
    frames_.push_back(std::move(f));
    s.reflect(s.field, *this);
    // Needs the record's frame, so it comes before the pop.
    ReportUnknownKeys(frames_.back(), s.typeName);
    frames_.pop_back();
}

}  // namespace engine::detail
