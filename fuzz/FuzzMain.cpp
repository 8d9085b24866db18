// One libFuzzer program per parser; PRANKO_FUZZ_TARGET names it.
#include <cstdio>
#include <cstdlib>

#include "entries/FuzzTargets.h"

namespace {
const fuzz::FuzzTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Prepare();
    // Looked up once, before the first input arrives. LLVMFuzzerTestOneInput uses the pointer
    // unchecked, so an unknown name has to stop the program here.
    target = fuzz::FindTarget(PRANKO_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target %s\n", PRANKO_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run(data, size);
    return 0;
}
