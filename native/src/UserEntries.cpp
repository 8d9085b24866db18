// The player as the desktop knows them: the login account, with a stable
// identifier made of the account's number, its name and, when there is one,
// its picture. Achievements and stats are kept per user in the data folder,
// written whole to a new file that then takes the old one's place.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Library.h"

using cfn::Library;
namespace fs = std::filesystem;

namespace {

// These numbers go out as the method of an answer and tell the receiver which request it belongs
// to, so changing one changes what the other side gets. The value 7 is not used here.
enum Method {
    kInitFinished = 0,
    kUserSelected = 1,
    kSignIn = 2,
    kSignOut = 3,
    kAvatar = 4,
    kAchievements = 5,
    kUiClosed = 6,
    kReset = 8,
};
constexpr const char* kModule = "UserManager";
// 8 MiB, or 8388608 bytes. ReadPicture checks the size before it loads a file, so a larger one
// costs no memory.
constexpr std::uintmax_t kMaxPicture = 8u << 20;

// LocalAccount leaves the identifier and the name filled in every case; the home may stay empty,
// and ReadPicture then finds no picture.
struct Account {
    std::string identifier, name, home;
};

// The identifier comes from the user number alone (1000 gives local-1000), so a changed display
// name keeps the same saved files. The name is the first non-empty one of the account's full name,
// its login name, USER and "Player"; the home is the account's own, then HOME.
Account LocalAccount() {
    Account a;
    const uid_t uid = getuid();
    a.identifier = "local-" + std::to_string(uid);
    // The lookup gives null for a user number without an account entry, as can happen in a
    // container; the environment then has to supply the rest.
    if (const passwd* pw = getpwuid(uid)) {
        std::string gecos = pw->pw_gecos ? pw->pw_gecos : "";
        // The full name ends at the first comma, with office and phone behind it: "Player One,Room
        // 5" gives "Player One". Without a comma everything is kept.
        gecos = gecos.substr(0, gecos.find(','));
        a.name = !gecos.empty() ? gecos : (pw->pw_name ? pw->pw_name : "");
        if (pw->pw_dir) a.home = pw->pw_dir;
    }
    if (a.name.empty())
        if (const char* user = std::getenv("USER"); user && *user) a.name = user;
    if (a.name.empty()) a.name = "Player";
    if (a.home.empty())
        if (const char* home = std::getenv("HOME"); home && *home) a.home = home;
    return a;
}

// Takes the mutex for the read, so the jobs below call it outside their own locked blocks.
int32_t Receiver() {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return lib.userReceiver;
}

// The receiver is looked up when the job runs, not when it is posted, so an answer goes to the one
// registered last by then. The job is mutable because it moves its arguments and data into the
// answer, which means it can give them just once.
void Answer(int32_t method, std::vector<std::string> args, std::vector<uint8_t> data = {}) {
    Library::Get().thread.Post([method, args = std::move(args), data = std::move(data)]() mutable {
        return std::vector<cfn::Answer>{cfn::Answer{Receiver(), method, kModule, std::move(args), std::move(data)}};
    });
}

// A folder name from an identifier: letters, digits, '-' and '_' stay, anything else is refused.
bool SafeName(const std::string& id) {
    // The result becomes part of a path, so dots and slashes are out: local-1000 passes, ../x does
    // not. The character is taken as unsigned because isalnum is undefined for negative values.
    return !id.empty() && id.size() <= 128 && id != "." && id != ".." &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// Gives for example users/local-1000/stats.txt under the data folder. It checks nothing itself:
// callers pass the id through SafeName first.
fs::path UserFile(const std::string& id, const char* name) {
    return fs::path(Library::Get().DataFolder()) / "users" / id / name;
}

bool WriteSafely(const fs::path& file, const std::string& text) { return cfn::WriteSafely(file.string(), text); }

using Progress = std::map<std::string, std::pair<uint64_t, uint64_t>>;  // remote id -> (steps, total)

// A missing file gives an empty map, the same as a user without progress. Lines that lack one of
// the three fields are skipped, and of two lines for one achievement the later counts.
Progress ReadProgress(const std::string& id) {
    Progress out;
    std::ifstream in(UserFile(id, "achievements.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string remote;
        uint64_t steps = 0, total = 0;
        if (fields >> remote >> steps >> total) out[remote] = {steps, total};
    }
    return out;
}

// Writes the whole map, sorted by id, so an entry missing from it is gone from the file. An empty
// map leaves just the header line, which ReadProgress skips.
bool WriteProgress(const std::string& id, const Progress& p) {
    std::string text = "# achievement steps total\n";
    for (const auto& [remote, st] : p) text += remote + " " + std::to_string(st.first) + " " + std::to_string(st.second) + "\n";
    return WriteSafely(UserFile(id, "achievements.txt"), text);
}

// Whole percent, rounded up so the steps read back from it are the steps
// stored (1 of 3 is 34 %, not 33 %); 64-bit and never above 100.
std::string Percent(uint64_t steps, uint64_t total) {
    // Without a total there is nothing to divide by, so any step at all counts as complete.
    if (total == 0) return steps > 0 ? "100" : "0";
    // Adding total - 1 before dividing rounds up: 2 of 3 is (200 + 2) / 3 = 67, and 67 % of 3 is 2
    // steps again, where 66 % would give 1. Steps beyond the total are cut to it first, so 5 of 3
    // is 100.
    return std::to_string(std::min<uint64_t>(100, (std::min<uint64_t>(steps, total) * 100 + total - 1) / total));
}

// Judges only the form of an id and looks in no list. A blank or line break inside one would split
// the fields of the text files; StoreStat holds stat names to the same rule.
bool RemoteKnown(const std::string& remote) {
    return !remote.empty() && remote.find_first_of(" \n\r\t") == std::string::npos && remote.size() <= 256;
}

// The picture the desktop keeps for the account, with its size read from the file itself.
bool ReadPicture(const std::string& home, std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height) {
    if (home.empty()) return false;
    // The names are tried in this order; a file that is missing, of a wrong size or not understood
    // lets the next one have its turn.
    for (const char* name : {".face", ".face.icon"}) {
        const fs::path file = fs::path(home) / name;
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(file, ec);
        // 24 bytes is as far as the size fields of a PNG reach, so anything shorter cannot be
        // used.
        if (ec || size < 24 || size > kMaxPicture) continue;
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        // Reads n bytes as a big-endian number, the order both formats use: 01 40 gives 320. It
        // does no bounds check, so each caller makes sure of the length first.
        auto be = [&bytes](std::size_t at, int n) {
            uint32_t v = 0;
            for (int i = 0; i < n; ++i) v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
            return v;
        };
        // The length is tested again on what was really read, since the file may have changed
        // after its size was taken.
        if (bytes.size() >= 24 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
            // After the 8-byte signature come the length and type of the first chunk, 4 bytes
            // each, so the width starts at byte 16 and the height at 20.
            width = be(16, 4);
            height = be(20, 4);
            return width > 0 && height > 0;
        }
        // A JPEG names its size in its first frame header.
        for (std::size_t at = 2; bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && at + 9 < bytes.size();) {
            if (bytes[at] != 0xFF) break;
            const uint8_t marker = bytes[at + 1];
            const uint32_t length = be(at + 2, 2);
            // These markers are frame headers; the range stops before 0xC4, which holds Huffman
            // tables. Behind the marker come two bytes of length and one of precision, then the
            // height, then the width.
            if (marker >= 0xC0 && marker <= 0xC3) {
                height = be(at + 5, 2);
                width = be(at + 7, 2);
                return width > 0 && height > 0;
            }
            // The length counts its own two bytes but not the marker's two: a first segment of
            // length 16 at position 2 leads to 20. Even a length of 0 moves ahead, so the loop
            // ends.
            at += 2 + length;
        }
    }
    return false;
}

// Stats as "name value" lines beside the achievements; a value holds no line break.
void StoreStat(const std::string& id, const std::string& stat, const std::string& value) {
    // Refused input is dropped without an answer, and before any job is posted.
    if (!SafeName(id) || !RemoteKnown(stat) || value.find_first_of("\n\r") != std::string::npos) return;
    Library::Get().thread.Post([id, stat, value] {
        std::map<std::string, std::string> stats;
        std::ifstream in(UserFile(id, "stats.txt"));
        for (std::string line; std::getline(in, line);)
            if (const std::size_t sp = line.find(' '); sp != std::string::npos) stats[line.substr(0, sp)] = line.substr(sp + 1);
        // One stat changes, but the file is written anew from the map, so the others have to be
        // read first.
        stats[stat] = value;
        std::string text;
        for (const auto& [k, v] : stats) text += k + " " + v + "\n";
        WriteSafely(UserFile(id, "stats.txt"), text);
        return std::vector<cfn::Answer>{};
    });
}

}  // namespace

extern "C" {

void UserManager_setBackendData(const char* key, const char* value) { Library::Get().SetBackendData(key, value); }

int32_t UserManager_initModule(int32_t rid, const char* const* remoteAchievements, int32_t remoteAchievmentsCount) {
    Library& lib = Library::Get();
    const Account me = LocalAccount();
    {
        std::lock_guard lock(lib.mutex);
        lib.userReceiver = rid;
        // The desktop account counts as signed in from the start, without a call to
        // UserManager_signIn.
        lib.signedIn.insert(me.identifier);
        // A second start replaces the list instead of adding to it.
        lib.remoteAchievements.clear();
        for (const std::string& r : cfn::Texts(remoteAchievements, remoteAchievmentsCount))
            if (RemoteKnown(r)) lib.remoteAchievements.push_back(r);
    }
    Answer(kInitFinished, {"1"});
    return 1;
}

char** UserManager_getDefaultUser(int32_t* size) {
    const Account me = LocalAccount();
    const std::string fields[] = {me.identifier, me.name};
    constexpr int32_t kCount = 2;
    // The array comes from malloc and its strings from CopyString; nothing here frees them, so
    // they pass to the caller. A null size is allowed, and a failed allocation gives null with a
    // size of 0.
    char** out = static_cast<char**>(std::malloc(sizeof(char*) * kCount));
    if (!out) {
        if (size) *size = 0;
        return nullptr;
    }
    for (int32_t i = 0; i < kCount; ++i) out[i] = cfn::CopyString(fields[i]);
    if (size) *size = kCount;
    return out;
}

void UserManager_openUserSelector(uint64_t controllerId, int32_t) {
    // One account: choosing a user always gives it.
    const Account me = LocalAccount();
    Answer(kUserSelected, {me.identifier, me.name, std::to_string(controllerId)});
}

int32_t UserManager_isSignedIn(const char* userIdentifier) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return lib.signedIn.count(cfn::Text(userIdentifier)) ? 1 : 0;
}

void UserManager_signIn(const char* userIdentifier) {
    const std::string id = cfn::Text(userIdentifier);
    // Only the desktop account can sign in; another id is answered with "0" and not remembered.
    // Signing in twice is a success both times.
    const bool known = id == LocalAccount().identifier;
    if (known) {
        Library& lib = Library::Get();
        std::lock_guard lock(lib.mutex);
        lib.signedIn.insert(id);
    }
    Answer(kSignIn, {id, known ? "1" : "0"});
}

void UserManager_signOut(const char* userIdentifier) {
    const std::string id = cfn::Text(userIdentifier);
    Library& lib = Library::Get();
    bool was = false;
    {
        std::lock_guard lock(lib.mutex);
        // Erasing tells whether the id was there, so a second sign-out in a row is answered with
        // "0".
        was = lib.signedIn.erase(id) > 0;
    }
    Answer(kSignOut, {id, was ? "1" : "0"});
}

void UserManager_requestAvatar(const char* userIdentifier) {
    const std::string id = cfn::Text(userIdentifier);
    Library::Get().thread.Post([id] {
        const Account me = LocalAccount();
        std::vector<uint8_t> bytes;
        uint32_t w = 0, h = 0;
        if (id != me.identifier || !ReadPicture(me.home, bytes, w, h)) {
            // ReadPicture may have filled the bytes from a file it then could not use. Clearing
            // them makes every failure look the same: size 0 by 0 and no data.
            bytes.clear();
            w = h = 0;
        }
        return std::vector<cfn::Answer>{
            cfn::Answer{Receiver(), kAvatar, kModule, {id, std::to_string(w), std::to_string(h)}, std::move(bytes)}};
    });
}

void UserManager_requestAchievements(const char* userIdentifier) {
    const std::string id = cfn::Text(userIdentifier);
    Library::Get().thread.Post([id] {
        cfn::Answer a{Receiver(), kAchievements, kModule, {id}, {}};
        std::vector<std::string> known;
        {
            Library& l = Library::Get();
            std::lock_guard lock(l.mutex);
            // Copied under the lock, so that the file is read with the mutex free.
            known = l.remoteAchievements;
        }
        const Progress p = SafeName(id) ? ReadProgress(id) : Progress{};
        // Stored achievements that the game did not register are added behind the registered ones,
        // which keep their order.
        for (const auto& [remote, st] : p)
            if (std::find(known.begin(), known.end(), remote) == known.end()) known.push_back(remote);
        for (const std::string& remote : known) {
            auto it = p.find(remote);
            const uint64_t steps = it == p.end() ? 0 : it->second.first, total = it == p.end() ? 0 : it->second.second;
            a.args.push_back(remote);
            a.args.push_back(Percent(steps, total));
            // Three values per achievement: id, percent, done. Done is taken from the counts
            // because the percent is rounded up: 199 of 200 gives 100 and false.
            a.args.push_back(it != p.end() && total > 0 && steps >= total ? "true" : "false");
        }
        return std::vector<cfn::Answer>{a};
    });
}

void UserManager_resetAchievements(const char* userIdentifier) {
    const std::string id = cfn::Text(userIdentifier);
    Library::Get().thread.Post([id] {
        // Writing an empty map is the reset. A refused id writes nothing and is answered with "0".
        const bool ok = SafeName(id) && WriteProgress(id, {});
        return std::vector<cfn::Answer>{cfn::Answer{Receiver(), kReset, kModule, {id, ok ? "1" : "0"}, {}}};
    });
}

void UserManager_showAchievements(const char* userIdentifier) {
    // The game shows its own panel; there is no screen of the platform's to close.
    Answer(kUiClosed, {cfn::Text(userIdentifier), "1"});
}

void UserManager_updateAchievement(const char* userIdentifier, const char* achievementId, uint32_t steps,
                                   uint32_t totalSteps) {
    const std::string id = cfn::Text(userIdentifier), remote = cfn::Text(achievementId);
    if (!SafeName(id) || !RemoteKnown(remote)) return;
    Library::Get().thread.Post([id, remote, steps, totalSteps] {
        Progress p = ReadProgress(id);
        // A new achievement starts here as 0 of 0, so the test below also handles a first report:
        // 0 of 10 is written, 0 of 0 is not.
        auto& st = p[remote];
        // Progress only grows: a late or repeated report takes nothing back.
        if (st.first >= steps && st.second == totalSteps) return std::vector<cfn::Answer>{};
        // A changed total is taken over while the steps keep their highest value: with 5 of 10
        // stored, a report of 3 of 20 gives 5 of 20.
        st.first = std::max<uint64_t>(st.first, steps);
        st.second = totalSteps;
        WriteProgress(id, p);
        return std::vector<cfn::Answer>{};
    });
}

void UserManager_sendIntegerStat(const char* userIdentifier, const char* statIdentifier, int32_t value) {
    StoreStat(cfn::Text(userIdentifier), cfn::Text(statIdentifier), std::to_string(value));
}

void UserManager_sendFloatStat(const char* userIdentifier, const char* statIdentifier, float value) {
    // to_string writes six digits after the point, so 1.5 is stored as 1.500000.
    StoreStat(cfn::Text(userIdentifier), cfn::Text(statIdentifier), std::to_string(value));
}

void UserManager_sendStringStat(const char* userIdentifier, const char* statIdentifier, const char* value) {
    StoreStat(cfn::Text(userIdentifier), cfn::Text(statIdentifier), cfn::Text(value));
}

void UserManager_sendRichPresence(const char*, const char*, const char* const*, int32_t) {}

}  // extern "C"
