// A folder of its own in the temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace trabion::test {

struct TPrivremenaMapa {
    std::filesystem::path put;
    explicit TPrivremenaMapa(const std::string& ime = "trabion_test_") {
        put =
            std::filesystem::temp_directory_path() / (ime + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(put);
    }
    ~TPrivremenaMapa() { std::filesystem::remove_all(put); }
    TPrivremenaMapa(const TPrivremenaMapa&) = delete;
    TPrivremenaMapa& operator=(const TPrivremenaMapa&) = delete;
};

} // namespace trabion::test
