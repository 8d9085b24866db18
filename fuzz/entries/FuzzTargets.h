#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// One parser of outside input, fed arbitrary bytes. The libFuzzer programs
// call these; the seed test runs them over the corpus in every normal build.
struct FuzzTarget {
    const char* name;  // also the corpus folder, fuzz/corpus/<name>
    void (*run)(const uint8_t* data, std::size_t size);
};

const std::vector<FuzzTarget>& Targets();
const FuzzTarget* FindTarget(const std::string& name);
// Types registered and the log quiet; safe to call again.
void Prepare();

}  // namespace fuzz
