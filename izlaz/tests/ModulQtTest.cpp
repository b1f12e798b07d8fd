/*
 * Checks MapaIzArgv0 against a throwaway tree under the temp folder: a bin folder holding an empty
 * file named trabion-cli, and an empty folder prazna. The first cases use absolute folders on
 * PATH; the last ones use relative paths, resolved against working folders the test switches to.
 */
#include "izlaz/ModulQt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

// Where /proc is missing, the module's folder comes from argv[0] as the shell found the program.
TEST(MapaIzArgv0, APathOrTheFirstFolderOfPathThatHoldsTheProgram) {
    // The process id in the name keeps concurrent runs of the test from sharing one tree.
    const fs::path mapa =
        fs::temp_directory_path() / ("trabion_argv0_" + std::to_string(::getpid()));
    fs::remove_all(mapa);
    fs::create_directories(mapa / "bin");
    fs::create_directories(mapa / "prazna");
    // An empty regular file is all the lookup needs here to count as the program.
    std::ofstream(mapa / "bin" / "trabion-cli") << "";
    const std::string bin = (mapa / "bin").string(), prazna = (mapa / "prazna").string();
    const struct {
        std::string argv0, path;
        fs::path mapa;
    } slucajevi[] = {
        {bin + "/trabion-cli", "", mapa / "bin"},
        {"trabion-cli", prazna + ":" + bin + ":/usr/bin", mapa / "bin"},
        {"trabion-cli", prazna, {}},
        {"trabion-cli", "", {}},
        {"bin", bin + ":" + mapa.string(), {}}, // a folder is not the program
        {"", bin, {}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(MapaIzArgv0(s.argv0, s.path), s.mapa) << s.argv0 << " | " << s.path;

    const fs::path prije = fs::current_path();
    fs::current_path(mapa);
    EXPECT_EQ(MapaIzArgv0("bin/trabion-cli", ""), mapa / "bin");
    EXPECT_EQ(MapaIzArgv0("trabion-cli", ":/usr/bin"), fs::path()) << "not in the working folder";
    fs::current_path(mapa / "bin");
    EXPECT_EQ(MapaIzArgv0("trabion-cli", "/usr/bin::"), mapa / "bin");
    // The working folder is restored before the tree is removed, so the process is not left
    // standing in a deleted folder.
    fs::current_path(prije);
    fs::remove_all(mapa);
}

} // namespace
