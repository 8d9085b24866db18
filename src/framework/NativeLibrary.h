#pragma once
#include <string>

namespace QV {

// The platform library, opened on first use and its entries looked up by name
// and cached. It sits next to the program or in the installed library folder
// (PRANKO_NATIVE_LIBRARY names another one). When it or an entry is missing, one error line says so and
// every caller gets null: the managers fail, the game goes on.
class NativeLibrary {
public:
    static constexpr const char* kName = "CoreFrameworkNative";

    template <class F> static F Entry(const char* name) { return reinterpret_cast<F>(Lookup(name)); }
    static void* Lookup(const char* name);

    // True once the library is open (opening it on first use).
    static bool Available();
    // The file that was opened, or empty.
    static std::string LoadedPath();
    // Closes the library (its threads end with it); the next call opens
    // `path`, or the usual one when empty.
    static void Reopen(const std::string& path = {});
};

}  // namespace QV
