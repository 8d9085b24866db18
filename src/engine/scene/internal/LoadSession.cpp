/*
 * Keeps two books of fields the files gave, references and missing resources, and settles both
 * once the objects exist. The Give and Forget calls edit the books during the build, where the
 * last word on a field wins. Finish then walks the components concerned, binding references by
 * path and marking the entries whose fields still exist. What is marked moves into the report,
 * unresolved references become errors, and the books end up empty.
 */
#include "engine/scene/internal/LoadSession.h"

#include <algorithm>

#include "engine/scene/internal/FieldWalker.h"

namespace engine::detail {

// Walks one component after the build and settles what the files gave it.
class PendingResolver final : public FieldWalker {
public:
    PendingResolver(LoadSession& s, Component& c) : s_(s), c_(c) {}

protected:
    void OnReference(const std::string& path, const RefSlot& slot) override {
        // The path built by the walk must equal the path recorded during the build, character for
        // character. Fields without an entry are left as they are.
        auto it = s_.references_.find({&c_, path});
        if (it == s_.references_.end()) return;
        LoadSession::Pending& p = it->second;
        p.present = true;
        // Drops the "@" that GiveReference put in front.
        const std::string target = p.given.value.substr(1);
        GameObject* go = s_.scene_.Find(target);
        std::string problem;
        if (!go)
            problem = "no object at \"" + p.given.value + "\"";
        else if (!slot.assign(slot.field, go))
            problem = "\"" + p.given.value + "\" has no " + slot.typeName + " component";
        if (problem.empty()) return;
        p.present = false;  // not resolved: an error, not a given reference
        SceneIssue e = p.given.where;
        e.message = std::move(problem);
        s_.lateErrors_.emplace_back(p.seq, std::move(e));
    }
    void OnResource(const std::string& path, const ResourceSlot& slot) override {
        auto it = s_.missing_.find({&c_, path});
        // A field that holds a resource path by now is no longer missing one, so its entry is
        // dropped without a warning.
        if (it != s_.missing_.end()) it->second.present = slot.path(slot.field).empty();
    }

private:
    LoadSession& s_;
    Component& c_;
};

void LoadSession::Put(std::map<Key, Pending>& book, Component& c, const std::string& fieldPath, std::string value,
                      std::string kind, SceneIssue where) {
    // Giving a field again overwrites its entry and takes a new number, so it is reported at the
    // later place.
    Pending& p = book[{&c, fieldPath}];
    p.seq = nextSeq_++;
    p.component = &c;
    p.given = GivenField{Ref<Component>(c), fieldPath, std::move(value), std::move(kind), std::move(where)};
}

void LoadSession::GiveReference(Component& c, const std::string& fieldPath, std::string target, std::string kind,
                                SceneIssue where) {
    // A field sits in at most one book, so giving it one way removes what the other way recorded.
    missing_.erase({&c, fieldPath});
    std::string value = "@";
    value += target;
    Put(references_, c, fieldPath, std::move(value), std::move(kind), std::move(where));
}

void LoadSession::GiveMissingResource(Component& c, const std::string& fieldPath, std::string path,
                                      std::string kind, SceneIssue where) {
    references_.erase({&c, fieldPath});
    Put(missing_, c, fieldPath, std::move(path), std::move(kind), std::move(where));
}

void LoadSession::Forget(Component& c, const std::string& fieldPath) {
    references_.erase({&c, fieldPath});
    missing_.erase({&c, fieldPath});
}

void LoadSession::ForgetElements(Component& c, const std::string& listPath) {
    const std::string prefix = listPath + "[";
    for (auto* book : {&references_, &missing_}) {
        // Keys sort by component, then path, so the elements of one list are neighbours. The
        // prefix "Items[" covers "Items[2]" and "Items[2].Icon" but not "ItemsMax".
        auto it = book->lower_bound({&c, prefix});
        while (it != book->end() && it->first.first == &c && it->first.second.starts_with(prefix))
            it = book->erase(it);
    }
}

void LoadSession::Finish() {
    // Components in the order their fields were first given, so messages follow the files.
    std::vector<std::pair<unsigned long, Component*>> order;
    for (auto* book : {&references_, &missing_})
        for (auto& [key, p] : *book) order.emplace_back(p.seq, p.component);
    std::sort(order.begin(), order.end());
    std::vector<Component*> walked;
    for (auto& [seq, c] : order) {
        // A component is listed once per given field but must be walked once, or its unresolved
        // references would be reported twice.
        if (std::find(walked.begin(), walked.end(), c) != walked.end()) continue;
        walked.push_back(c);
        PendingResolver(*this, *c).Walk(*c);
    }

    // The walk goes component by component, so errors are put back into the order in which the
    // fields were given.
    std::sort(lateErrors_.begin(), lateErrors_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [seq, e] : lateErrors_) report_.errors.push_back(std::move(e));
    lateErrors_.clear();

    auto collect = [](std::map<Key, Pending>& book) {
        std::vector<Pending*> kept;
        for (auto& [key, p] : book)
            if (p.present) kept.push_back(&p);
        std::sort(kept.begin(), kept.end(), [](const Pending* a, const Pending* b) { return a->seq < b->seq; });
        return kept;
    };
    for (Pending* p : collect(references_)) report_.references.push_back(std::move(p->given));
    for (Pending* p : collect(missing_)) {
        // Copied, because the given field is moved whole into the report below.
        SceneIssue w = p->given.where;
        w.message = p->given.kind + " \"" + p->given.value + "\" not found";
        report_.warnings.push_back(std::move(w));
        report_.missingResources.push_back(std::move(p->given));
    }
    references_.clear();
    missing_.clear();
}

}  // namespace engine::detail
