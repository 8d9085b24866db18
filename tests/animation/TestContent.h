#pragma once
#include <filesystem>
#include <string>

#include "../support/ScratchFolder.h"

namespace animtest {

// A content folder made in code and mounted alone for one test: sheets are
// tiny PNG headers of the given size, sounds short WAV files, texts as given.
class TestContent {
public:
    TestContent();
    ~TestContent();
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    void Png(const std::string& path, int width, int height) const;  // path without extension
    void Wav(const std::string& path, double seconds) const;
    void Text(const std::string& path, const std::string& text) const;  // saved as .txt

private:
    void Write(const std::string& rel, const std::string& bytes) const;
    testsupport::ScratchFolder scratch_{"pranko-anim"};
    std::filesystem::path dir_;
};

}  // namespace animtest
