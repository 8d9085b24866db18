/*
 * Provides component types whose members cover plain values, an enum, references, nested structs,
 * vectors and shared assets. A component passes its members to the Reflector under string keys,
 * and a nested BagEntry does the same through its own Reflect. Types are registered under names,
 * so RegisterSceneTestTypes has to run before a scene refers to them. Files supplies text by path
 * from memory, so a test needs no content on disk.
 */
#pragma once
// Small components that exercise every field kind of the scene format.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/TextSource.h"

namespace scenetest {

enum class Swing { Left = 0, Right = 1, Both = 4 };

}  // namespace scenetest

ENGINE_DECLARE_ENUM(scenetest::Swing)

inline const engine::EnumInfo& engine::EnumTraits<scenetest::Swing>::Info() {
    // This table repeats the enumerators by hand, so a change to Swing must be made here too. Both
    // is 4, not 2, which shows up code that mistakes a value for its position in the list.
    static const EnumInfo info{"Swing", {{"Left", 0}, {"Right", 1}, {"Both", 4}}};
    return info;
}

namespace scenetest {

using engine::Ref;

class TestZone : public engine::Component {
public:
    bool ExitZone = false;
    int Number = 0;
    float Width = 1;
    std::string Label = "zone";
    engine::Vector2 Size;
    engine::Vector3 Offset;
    engine::Rect Area;
    engine::Color Tint;
    void Reflect(engine::Reflector& r) override {
        r.Field("ExitZone", ExitZone);
        r.Field("Number", Number);
        r.Field("Width", Width);
        r.Field("Label", Label);
        r.Field("Size", Size);
        r.Field("Offset", Offset);
        r.Field("Area", Area);
        r.Field("Tint", Tint);
    }
};

class TestDoor : public engine::Component {
public:
    Ref<TestDoor> LinkTo;
    Ref<engine::GameObject> Frame;
    Swing Opens = Swing::Left;
    bool Locked = false;
    void Reflect(engine::Reflector& r) override {
        r.Field("LinkTo", LinkTo);
        r.Field("Frame", Frame);
        r.Field("Opens", Opens);
        r.Field("Locked", Locked);
    }
};

struct BagEntry {
    std::string Item;
    int Count = 1;
    Ref<TestZone> Home;
    // Not virtual and not an override: BagEntry is no component, only a plain struct reached
    // through the fields of TestBag.
    void Reflect(engine::Reflector& r) {
        r.Field("Item", Item);
        r.Field("Count", Count);
        r.Field("Home", Home);
    }
};

class TestBag : public engine::Component {
public:
    std::vector<BagEntry> Items;
    std::vector<int> Codes;
    BagEntry Main;
    // Null until something fills it, unlike the vectors beside it, so "no list" and "empty list"
    // are different states here.
    std::shared_ptr<std::vector<engine::Vector2>> Path;
    std::vector<std::vector<int>> Grid;
    void Reflect(engine::Reflector& r) override {
        r.Field("Items", Items);
        r.Field("Codes", Codes);
        r.Field("Main", Main);
        r.Field("Path", Path);
        r.Field("Grid", Grid);
    }
};

class TestNote : public engine::Component {
public:
    std::shared_ptr<engine::TextAsset> Text;
    std::vector<std::shared_ptr<engine::TextAsset>> Pages;
    void Reflect(engine::Reflector& r) override {
        r.Field("Text", Text);
        r.Field("Pages", Pages);
    }
};

// Remembers what its reference field held when it woke.
class TestWaker : public engine::Component {
public:
    Ref<TestDoor> Door;
    bool awake = false;
    // Empty until Awake runs and "none" if it ran with an empty Door. The path is copied as text,
    // so a reference filled in later does not change what was recorded.
    std::string doorSeenInAwake;
    void Awake() override {
        awake = true;
        doorSeenInAwake = Door ? Door->gameObject().path() : "none";
    }
    void Reflect(engine::Reflector& r) override { r.Field("Door", Door); }
};

inline void RegisterSceneTestTypes() {
    engine::TypeRegistry::Register<TestZone>("TestZone");
    engine::TypeRegistry::Register<TestDoor>("TestDoor", 0, {"OldTestDoor"});
    engine::TypeRegistry::Register<TestBag>("TestBag");
    engine::TypeRegistry::Register<TestNote>("TestNote");
    engine::TypeRegistry::Register<TestWaker>("TestWaker");
}

// Content files held in memory, by virtual path.
inline engine::TextSource Files(std::map<std::string, std::string> files) {
    // The map moves into the closure, so the source keeps its contents after the caller's map is
    // gone. Paths must match exactly. An unknown path gives nullopt, while a file with no text
    // gives an empty string.
    return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace scenetest
