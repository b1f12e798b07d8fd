// Whole-or-nothing writing on real files: permissions of a replaced file, symbolic links.
#include "foundation/ZapisDatoteke.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

class ZapisDatoteke : public ::testing::Test {
  protected:
    void SetUp() override {
        char predlozak[] = "/tmp/trabion_zapis_XXXXXX";
        ASSERT_NE(::mkdtemp(predlozak), nullptr);
        mapa = predlozak;
    }
    void TearDown() override { fs::remove_all(mapa); }

    static std::string Procitaj(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Napisi(const fs::path& p, const std::string& sadrzaj) {
        std::ofstream(p, std::ios::binary) << sadrzaj;
    }
    static mode_t Prava(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 0777;
    }
    // Nothing but the named entries: no temporary file is left behind.
    void SamoDatoteke(std::initializer_list<std::string> imena) const {
        std::set<std::string> ima;
        for (const auto& e : fs::directory_iterator(mapa))
            ima.insert(e.path().filename().string());
        EXPECT_EQ(ima, std::set<std::string>(imena));
    }

    fs::path mapa;
};

} // namespace

TEST_F(ZapisDatoteke, ZamijenjenaDatotekaZadrzavaPrava) {
    for (const mode_t prava : {0600, 0640, 0604, 0755, 0444}) {
        const fs::path p = mapa / "izlaz.dxf";
        Napisi(p, "staro");
        ASSERT_EQ(::chmod(p.c_str(), prava), 0);
        ZapisiDatoteku(p.string(), "novo");
        EXPECT_EQ(Procitaj(p), "novo");
        EXPECT_EQ(Prava(p), prava) << std::oct << prava;
        SamoDatoteke({"izlaz.dxf"});
        fs::remove(p);
    }
}

TEST_F(ZapisDatoteke, NovaDatotekaDobivaUobicajenaPrava) {
    const mode_t maska = ::umask(022);
    const fs::path p = mapa / "nova.ifc";
    ZapisiDatoteku(p.string(), "x");
    ::umask(maska);
    EXPECT_EQ(Prava(p), 0644u);
}

TEST_F(ZapisDatoteke, PoveznicaOstajeICiljDobivaSadrzaj) {
    fs::create_directory(mapa / "drugdje");
    const fs::path cilj = mapa / "drugdje" / "presjek.emf";
    Napisi(cilj, "staro");
    ASSERT_EQ(::chmod(cilj.c_str(), 0600), 0);
    fs::create_symlink("drugdje/presjek.emf", mapa / "veza.emf");
    fs::create_symlink("veza.emf", mapa / "veza2.emf");

    ZapisiDatoteku((mapa / "veza2.emf").string(), "novo");

    EXPECT_TRUE(fs::is_symlink(mapa / "veza.emf"));
    EXPECT_TRUE(fs::is_symlink(mapa / "veza2.emf"));
    EXPECT_EQ(fs::read_symlink(mapa / "veza2.emf"), "veza.emf");
    EXPECT_EQ(fs::read_symlink(mapa / "veza.emf"), "drugdje/presjek.emf");
    EXPECT_EQ(Procitaj(cilj), "novo");
    EXPECT_EQ(Prava(cilj), 0600u);
    SamoDatoteke({"drugdje", "veza.emf", "veza2.emf"});
    EXPECT_EQ(std::distance(fs::directory_iterator(mapa / "drugdje"), fs::directory_iterator()), 1);
}

TEST_F(ZapisDatoteke, PoveznicaBezCiljaStvaraCilj) {
    fs::create_symlink(mapa / "nacrt.dxf", mapa / "veza.dxf");
    ZapisiDatoteku((mapa / "veza.dxf").string(), "sadrzaj");
    EXPECT_TRUE(fs::is_symlink(mapa / "veza.dxf"));
    EXPECT_EQ(Procitaj(mapa / "nacrt.dxf"), "sadrzaj");
}

TEST_F(ZapisDatoteke, KruzniLanacPoveznicaJeGreska) {
    fs::create_symlink("b", mapa / "a");
    fs::create_symlink("a", mapa / "b");
    const std::string put = (mapa / "a").string();
    try {
        ZapisiDatoteku(put, "x");
        FAIL() << "written";
    } catch (const GreskaDatoteke& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Datoteka \"" + put + "\" se ne može zapisati: ", 0),
                  0u)
            << e.what();
    }
    SamoDatoteke({"a", "b"});
}

// The rename cannot put a file over a folder: an error, and the folder and the link stay.
TEST_F(ZapisDatoteke, PoveznicaNaMapuJeGreska) {
    fs::create_directory(mapa / "mapa");
    Napisi(mapa / "mapa" / "u_mapi.txt", "staro");
    fs::create_symlink("mapa", mapa / "veza");
    EXPECT_THROW(ZapisiDatoteku((mapa / "veza").string(), "novo"), GreskaDatoteke);
    EXPECT_EQ(Procitaj(mapa / "mapa" / "u_mapi.txt"), "staro");
    EXPECT_TRUE(fs::is_symlink(mapa / "veza"));
    SamoDatoteke({"mapa", "veza"});
}
