/*
 * Holds the two configured addresses in one function-local static, empty until Set fills them, and
 * swaps prefixed names for them in Resolve.
 */
#include "engine/platform/ProjectLinks.h"

namespace engine {
namespace {

struct Links {
    std::string homepage, contact;
};

Links& links() {
    static Links l;
    return l;
}

}  // namespace

void ProjectLinks::Set(std::string homepage, std::string contact) {
    links().homepage = std::move(homepage);
    links().contact = std::move(contact);
}

const std::string& ProjectLinks::homepage() { return links().homepage; }
const std::string& ProjectLinks::contact() { return links().contact; }

std::string ProjectLinks::Resolve(const std::string& link) {
    if (!link.starts_with(kPrefix)) return link;
    // "project:contact" leaves "contact" once the 8-character prefix is cut; the comparison is
    // exact, case included.
    const std::string name = link.substr(std::string(kPrefix).size());
    if (name == "homepage") return homepage();
    if (name == "contact") return contact();
    return {};
}

}  // namespace engine
