/*
 * Lets tests check the order of component hooks by having components append to one list. Recorders
 * that share a journal interleave their entries in call order, told apart by label.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace enginetest {

// Writes every hook call into a shared journal as "<label>.<Hook>".
class Recorder : public engine::Component {
public:
    // Borrowed, so it must outlive the component, including its OnDestroy. While null, hooks
    // record nothing.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override;
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

// Behaves like Recorder but is a separate type.
class EarlyRecorder : public Recorder {};

}  // namespace enginetest
