#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "entries/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Seeds(const std::string& target) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(PRANKO_FUZZ_CORPUS) / target)) files.push_back(e.path());
    std::sort(files.begin(), files.end());  // the same mutants on every machine
    std::vector<std::string> out;
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

// Pieces that turn one kind of value into another in the texts the parsers
// read (YAML, JSON, XML, tables, patterns), and numbers at the edges.
const std::vector<std::string>& Tokens() {
    static const std::vector<std::string> tokens = {
        "[", "]", "{", "}", "[x]", "[[1, 2]]", "{a: 1}", "{}", "[]", ": ", "- ", "\n", "\r\n", "\t", ",", "&a ",
        "*a", "\"", "'", "<>", "<", ">", "</", "/>", "&amp;", "\\", "#", ";", "null", "~", "true", "-1", "0",
        "2147483647", "-2147483648", "4294967296", "1e308", "-1e308", ".nan", ".inf", "99999999999999999999", "0.5",
        "\xC3", "\xEF\xBB\xBF", std::string(300, 'x'),
    };
    return tokens;
}

// The mutant being run, written out when it kills the program so it can be run again.
const std::string* current = nullptr;
const char* currentTarget = "";

extern "C" void DumpMutant(int sig) {
    if (current) {
        const int fd = ::open("fuzz-mutant-crash.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!::write(fd, current->data(), current->size());
            ::close(fd);
        }
        const char* head = "a fuzz mutant killed the test; its bytes are in fuzz-mutant-crash.bin, its target: ";
        (void)!::write(2, head, std::strlen(head));
        (void)!::write(2, currentTarget, std::strlen(currentTarget));
        (void)!::write(2, "\n", 1);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// One random change; several stack up in a mutant.
void Mutate(std::string& s, const std::vector<std::string>& seeds, std::mt19937& rng) {
    auto pick = [&rng](std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng) : 0; };
    const std::string& token = Tokens()[pick(Tokens().size())];
    switch (pick(7)) {
        case 0:  // flip a bit
            if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
            break;
        case 1:  // a byte the readers may treat specially
            if (!s.empty()) s[pick(s.size())] = "\0\xff\x7f\x80\n:"[pick(6)];
            break;
        case 2:  // a token in between
            s.insert(pick(s.size() + 1), token);
            break;
        case 3: {  // a word (a name, a number) replaced by a token: a scalar becomes a list, a map, an edge
            std::vector<std::size_t> starts;
            for (std::size_t i = 0; i < s.size(); ++i)
                if (std::isalnum(static_cast<unsigned char>(s[i])) && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]))))
                    starts.push_back(i);
            if (starts.empty()) break;
            const std::size_t a = starts[pick(starts.size())];
            std::size_t b = a;
            while (b < s.size() && (std::isalnum(static_cast<unsigned char>(s[b])) || s[b] == '.')) ++b;
            s.replace(a, b - a, token);
            break;
        }
        case 4: {  // a stretch cut out
            if (s.empty()) break;
            const std::size_t a = pick(s.size());
            s.erase(a, pick(std::min<std::size_t>(s.size() - a, 64) + 1));
            break;
        }
        case 5: {  // a stretch written twice
            if (s.empty()) break;
            const std::size_t a = pick(s.size());
            const std::size_t n = pick(std::min<std::size_t>(s.size() - a, 64) + 1);
            s.insert(a, s.substr(a, n));
            break;
        }
        default: {  // the head of this text, the tail of another seed
            const std::string& other = seeds[pick(seeds.size())];
            s = s.substr(0, pick(s.size() + 1)) + other.substr(pick(other.size() + 1));
            break;
        }
    }
    if (s.size() > 64 * 1024) s.resize(64 * 1024);
}

// The fuzz programs need clang; this runs every entry over a few thousand
// mutants of its seeds in every build, so a crash, an abort or an escaping
// exception on damaged input shows in the plain test run (and under the
// sanitizers in theirs). Seeded: the same mutants on every run.
TEST(FuzzMutationTest, EveryTargetSurvivesMutantsOfItsSeeds) {
    constexpr int kMutants = 2000;
    const engine::LogLevel level = engine::Log::StderrLevel();
    fuzz::Prepare();
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(sig, DumpMutant);
    for (const fuzz::FuzzTarget& t : fuzz::Targets()) {
        SCOPED_TRACE(t.name);
        currentTarget = t.name;
        const std::vector<std::string> seeds = Seeds(t.name);
        ASSERT_FALSE(seeds.empty());
        std::mt19937 rng(20270103);
        for (int i = 0; i < kMutants; ++i) {
            std::string s = seeds[static_cast<std::size_t>(i) % seeds.size()];
            const int changes = 1 + static_cast<int>(rng() % 4);
            for (int c = 0; c < changes; ++c) Mutate(s, seeds, rng);
            current = &s;
            try {
                t.run(reinterpret_cast<const uint8_t*>(s.data()), s.size());
            } catch (const std::exception& e) {
                const std::string file = std::string("fuzz-mutant-") + t.name + ".bin";
                std::ofstream(file, std::ios::binary) << s;
                ADD_FAILURE() << "mutant " << i << " threw \"" << e.what() << "\"; its bytes are in " << file;
                break;
            }
            current = nullptr;
        }
        current = nullptr;
    }
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(sig, SIG_DFL);
    engine::Log::SetStderrLevel(level);
}

}  // namespace
