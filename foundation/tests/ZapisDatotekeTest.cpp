// Whole-or-nothing writing on real files: permissions of a replaced file, symbolic links,
// devices and pipes, long names, a kill in the middle.
#include "foundation/ZapisDatoteke.h"

#include "foundation/RazlogSustava.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

// Each test gets a new folder from mkdtemp under /tmp, and TearDown removes it with everything in
// it. That way SamoDatoteke can see any leftover entry a write made.
class ZapisDatoteke : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the template has to be a writable array and
        // not a string literal.
        char predlozak[] = "/tmp/trabion_zapis_XXXXXX";
        ASSERT_NE(::mkdtemp(predlozak), nullptr);
        mapa = predlozak;
    }
    void TearDown() override { fs::remove_all(mapa); }

    // Opened in binary mode, so the bytes come back exactly as written, with no newline
    // translation.
    static std::string Procitaj(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Napisi(const fs::path& p, const std::string& sadrzaj) {
        std::ofstream(p, std::ios::binary) << sadrzaj;
    }
    // Uses lstat, so a link is described itself and not its target. Prava below uses stat, which
    // follows links, and keeps only the permission bits.
    static struct stat Stanje(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st;
    }
    static mode_t Prava(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 0777;
    }
    // Nothing but the named entries: no temporary file is left behind.
    void SamoDatoteke(std::initializer_list<std::string> imena) const {
        // Compared as a set, so the order in which the folder lists its entries does not matter.
        std::set<std::string> ima;
        for (const auto& e : fs::directory_iterator(mapa))
            ima.insert(e.path().filename().string());
        EXPECT_EQ(ima, std::set<std::string>(imena));
    }

    fs::path mapa;
};

} // namespace

TEST_F(ZapisDatoteke, ZamijenjenaDatotekaZadrzavaPrava) {
    // Each mode is tried in turn, including the read-only 0444. The new content must keep the mode
    // set on the old file and not take a default. The file is removed at the end of each round so
    // the next round starts fresh.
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
    // The umask is fixed at 022 so the expected 0644 does not depend on the caller's umask. The
    // old mask is put back before the check.
    const mode_t maska = ::umask(022);
    const fs::path p = mapa / "nova.ifc";
    ZapisiDatoteku(p.string(), "x");
    ::umask(maska);
    EXPECT_EQ(Prava(p), 0644u);
}

// Two relative links in a chain: veza2.emf points to veza.emf, which points to
// drugdje/presjek.emf. The write must end up in the last file, keep both links as links and keep
// the target's 0600 mode.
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
    // Exactly one entry in drugdje, so no temporary file is left in the target's folder either.
    EXPECT_EQ(std::distance(fs::directory_iterator(mapa / "drugdje"), fs::directory_iterator()), 1);
}

// A link whose target does not exist yet: the target is created through it, and the link stays a
// link.
TEST_F(ZapisDatoteke, PoveznicaBezCiljaStvaraCilj) {
    fs::create_symlink(mapa / "nacrt.dxf", mapa / "veza.dxf");
    ZapisiDatoteku((mapa / "veza.dxf").string(), "sadrzaj");
    EXPECT_TRUE(fs::is_symlink(mapa / "veza.dxf"));
    EXPECT_EQ(Procitaj(mapa / "nacrt.dxf"), "sadrzaj");
}

// a and b point to each other, so following them never reaches a file.
TEST_F(ZapisDatoteke, KruzniLanacPoveznicaJeGreska) {
    fs::create_symlink("b", mapa / "a");
    fs::create_symlink("a", mapa / "b");
    const std::string put = (mapa / "a").string();
    try {
        ZapisiDatoteku(put, "x");
        FAIL() << "written";
    } catch (const GreskaDatoteke& e) {
        // rfind with position 0 returns 0 only when the message starts with this prefix. Only the
        // prefix is checked, whatever reason follows it.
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

// Four paths that cannot be written, each checked against the exact message: a missing folder, a
// regular file used as a folder, a 256-character name (one longer than the name in
// ImeNajveceDuljine) and the folder itself.
TEST_F(ZapisDatoteke, RazlogSustavaNaHrvatskom) {
    Napisi(mapa / "datoteka.txt", "x");
    const struct {
        fs::path put;
        const char* razlog;
    } slucajevi[] = {
        {mapa / "nema" / "greda.dxf", "datoteka ili mapa ne postoji"},
        {mapa / "datoteka.txt" / "greda.dxf", "dio puta nije mapa"},
        {mapa / std::string(256, 'a'), "ime je predugo"},
        {mapa, "to je mapa"},
    };
    for (const auto& s : slucajevi) {
        try {
            ZapisiDatoteku(s.put.string(), "novo");
            ADD_FAILURE() << s.put << " written";
        } catch (const GreskaDatoteke& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Datoteka \"" + s.put.string() + "\" se ne može zapisati: " + s.razlog);
        }
    }
    // None of the four failures leaves anything behind in the folder.
    SamoDatoteke({"datoteka.txt"});
}

// A name of the longest length a folder entry may have is written and replaced: nothing is added
// to it on the way.
TEST_F(ZapisDatoteke, ImeNajveceDuljine) {
    // 251 + 4 = 255 characters, so the name leaves no room for anything to be appended to it. Both
    // the first write and the replacement must work.
    const std::string ime = std::string(251, 'a') + ".ifc";
    const fs::path p = mapa / ime;
    ZapisiDatoteku(p.string(), "prvo");
    EXPECT_EQ(Procitaj(p), "prvo");
    ZapisiDatoteku(p.string(), "drugo");
    EXPECT_EQ(Procitaj(p), "drugo");
    SamoDatoteke({ime});
}

// A pipe gets the content and stays a pipe.
TEST_F(ZapisDatoteke, CijevSePiseIzravno) {
    const fs::path cijev = mapa / "cijev";
    ASSERT_EQ(::mkfifo(cijev.c_str(), 0600), 0);
    // The reader is there before the writer, so neither waits for the other.
    const int citac = ::open(cijev.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(citac, 0);
    ZapisiDatoteku(cijev.string(), "sadržaj");
    char buf[64];
    // "sadržaj" is 8 bytes in UTF-8 (ž takes two), well within the 64-byte buffer and the pipe's
    // buffer, so one read gets everything written.
    const ssize_t n = ::read(citac, buf, sizeof buf);
    ::close(citac);
    // A failed read returns -1 and is turned into an empty string rather than used as a length.
    EXPECT_EQ(std::string(buf, n > 0 ? std::size_t(n) : 0), "sadržaj");
    // lstat still reports a FIFO, so the pipe was written to and not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(Stanje(cijev).st_mode));
    SamoDatoteke({"cijev"});
}

// A device stays the device: as root a null device of the test's own, else the system's (which a
// user cannot replace, but could not write to through a temporary file either).
TEST_F(ZapisDatoteke, UredajSePiseIzravno) {
    fs::path uredaj = "/dev/null";
    // As root the test makes its own node inside its folder, so SamoDatoteke can also check that
    // nothing was left beside it.
    if (::geteuid() == 0) {
        uredaj = mapa / "nula";
        if (::mknod(uredaj.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            GTEST_SKIP() << "no device can be made here";
    }
    ZapisiDatoteku(uredaj.string(), "sadržaj");
    const struct stat st = Stanje(uredaj);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // The node keeps the same device numbers, so it was written through and not replaced.
    EXPECT_EQ(st.st_rdev, makedev(1, 3));
    if (::geteuid() == 0)
        SamoDatoteke({"nula"});
}

// The kernel's rule for links in a folder everyone may write to, whatever the system's setting.
TEST_F(ZapisDatoteke, PoveznicaDrugogKorisnikaUZajednickojMapi) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to another user";
    // Any uid other than the caller's root; it plays the other user as owner of the folder or the
    // link.
    constexpr uid_t drugi = 65534;
    const struct {
        const char* opis;
        mode_t prava;
        uid_t vlasnikMape, vlasnikPoveznice;
        bool slijedi;
    } slucajevi[] = {
        {"another user's link in a shared folder", 01777, 0, drugi, false},
        {"the caller's link in a shared folder", 01777, 0, 0, true},
        {"the folder owner's link", 01777, drugi, drugi, true},
        {"a folder without the sticky bit", 0777, 0, drugi, true},
        {"a sticky folder not everyone may write to", 01775, 0, drugi, true},
    };
    int i = 0;
    for (const auto& s : slucajevi) {
        const fs::path dijeljena = mapa / ("dijeljena" + std::to_string(++i));
        const fs::path cilj = mapa / ("cilj" + std::to_string(i));
        const fs::path veza = dijeljena / "izlaz.dxf";
        fs::create_directory(dijeljena);
        ASSERT_EQ(::chown(dijeljena.c_str(), s.vlasnikMape, s.vlasnikMape), 0);
        ASSERT_EQ(::chmod(dijeljena.c_str(), s.prava), 0);
        Napisi(cilj, "staro");
        fs::create_symlink(cilj, veza);
        // lchown changes the owner of the link itself and leaves the target alone.
        ASSERT_EQ(::lchown(veza.c_str(), s.vlasnikPoveznice, s.vlasnikPoveznice), 0);
        if (s.slijedi) {
            EXPECT_NO_THROW(ZapisiDatoteku(veza.string(), "novo")) << s.opis;
            EXPECT_EQ(Procitaj(cilj), "novo") << s.opis;
        } else {
            try {
                ZapisiDatoteku(veza.string(), "novo");
                ADD_FAILURE() << s.opis << ": written";
            } catch (const GreskaDatoteke& e) {
                // The message names the link path twice: once as the file that was asked for, and
                // once as the offending link.
                EXPECT_EQ(std::string(e.what()),
                          "Datoteka \"" + veza.string() + "\" se ne može zapisati: poveznica \"" +
                              veza.string() +
                              "\" pripada drugom korisniku, a nalazi se u mapi u koju svi mogu "
                              "pisati");
            }
            // A refused link leaves the target's old content untouched.
            EXPECT_EQ(Procitaj(cilj), "staro") << s.opis;
        }
        EXPECT_TRUE(fs::is_symlink(veza)) << s.opis;
        // The shared folder still holds only the link, so no temporary file was made beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dijeljena), fs::directory_iterator()), 1)
            << s.opis;
    }
}

// A link to a folder on the way is under the same rule: the kernel checks every link it follows.
TEST_F(ZapisDatoteke, PoveznicaNaMapuDrugogKorisnikaUZajednickojMapi) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to another user";
    const fs::path dijeljena = mapa / "dijeljena";
    // The link is a folder in the middle of the path, not the file itself. The message names this
    // link, not the full path given.
    const fs::path veza = dijeljena / "nacrti";
    fs::create_directory(dijeljena);
    ASSERT_EQ(::chmod(dijeljena.c_str(), 01777), 0);
    fs::create_directory(mapa / "drugdje");
    fs::create_symlink(mapa / "drugdje", veza);
    ASSERT_EQ(::lchown(veza.c_str(), 65534, 65534), 0);
    const std::string put = (veza / "greda.dxf").string();
    try {
        ZapisiDatoteku(put, "novo");
        ADD_FAILURE() << "written";
    } catch (const GreskaDatoteke& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Datoteka \"" + put + "\" se ne može zapisati: poveznica \"" + veza.string() +
                      "\" pripada drugom korisniku, a nalazi se u mapi u "
                      "koju svi mogu pisati");
    }
    // Nothing was created in the folder the link points to.
    EXPECT_TRUE(fs::is_empty(mapa / "drugdje"));
}

// A process killed while writing (here by the file size limit, at a fixed point) leaves the old
// file as it was and no temporary file.
TEST_F(ZapisDatoteke, PrekinutoPisanjeNistaNeOstavlja) {
    // Run twice: once with no old file, and once with an old file that must survive.
    for (const bool postoji : {false, true}) {
        const fs::path p = mapa / "model.ifc";
        if (postoji)
            Napisi(p, "staro");
        // fork lets the signal kill only the child, and the limits below apply only to it.
        const pid_t dijete = ::fork();
        ASSERT_GE(dijete, 0);
        if (dijete == 0) {
            // A core limit of 0 keeps the killed child from dumping core. The 4096-byte file size
            // limit is far below the 1 << 20 = 1 048 576 bytes written, so the write crosses the
            // limit part way through.
            const rlimit jezgra{0, 0};
            const rlimit velicina{4096, 4096};
            ::setrlimit(RLIMIT_CORE, &jezgra);
            ::setrlimit(RLIMIT_FSIZE, &velicina);
            try {
                ZapisiDatoteku(p.string(), std::string(1 << 20, 'x'));
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(dijete, &status, 0), dijete);
        // The child must have died from a signal, and that signal must be SIGXFSZ, whose default
        // action ends the process.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        if (postoji) {
            EXPECT_EQ(Procitaj(p), "staro");
            SamoDatoteke({"model.ifc"});
        } else {
            // When there was no old file, the folder must stay completely empty.
            SamoDatoteke({});
        }
    }
}

// A relative path, ".", ".." and a relative link are walked from the current folder.
TEST_F(ZapisDatoteke, RelativniPutIRelativnaPoveznica) {
    const fs::path prije = fs::current_path();
    // The current folder is changed for the relative paths and put back before the checks, which
    // use absolute paths under mapa.
    fs::current_path(mapa);
    fs::create_directories("a/b");
    // The target "../c.txt" is taken from the link's own folder a, so it points to mapa/c.txt.
    fs::create_symlink("../c.txt", "a/veza");
    // b/.. leads back to a and . stays there, so the path names a/veza, and writing through it
    // creates c.txt.
    ZapisiDatoteku("a/b/.././veza", "sadrzaj");
    ZapisiDatoteku("d.txt", "d");
    fs::current_path(prije);
    EXPECT_EQ(Procitaj(mapa / "c.txt"), "sadrzaj");
    EXPECT_TRUE(fs::is_symlink(mapa / "a" / "veza"));
    EXPECT_EQ(Procitaj(mapa / "d.txt"), "d");
    SamoDatoteke({"a", "c.txt", "d.txt"});
}

// Pieces of every size around the buffer's: small ones gathered, big ones passed through, the
// order kept.
TEST_F(ZapisDatoteke, SadrzajPoDijelovima) {
    const fs::path p = mapa / "model.ifc";
    std::string ocekivano;
    ZapisiDatoteku(p.string(), [&](const TDioSadrzaja& dodaj) {
        // Sizes include an empty piece; 3 + 65 533 = 65 536, equal to the next piece; then 1, and
        // 200 000, which is larger than all of them.
        for (const std::size_t n : {std::size_t{0}, std::size_t{3}, std::size_t{65533},
                                    std::size_t{65536}, std::size_t{1}, std::size_t{200000}}) {
            // Each piece is filled with a letter chosen by its size, for example 3 gives 'd' and
            // 65 536 % 26 = 16 gives 'q'. A piece that is dropped, repeated or out of order
            // therefore changes the bytes.
            const std::string dio(n, char('a' + n % 26));
            ocekivano += dio;
            dodaj(dio);
        }
    });
    EXPECT_EQ(Procitaj(p), ocekivano);
    SamoDatoteke({"model.ifc"});
}

// A piece that cannot be made leaves the old file and no temporary one, and names the file with
// the system's reason.
TEST_F(ZapisDatoteke, GreskaDijelaOstavljaStaruDatoteku) {
    const fs::path p = mapa / "model.ifc";
    Napisi(p, "staro");
    try {
        // The content source writes 100 000 bytes and then fails with ENOSPC. The write must turn
        // this into GreskaDatoteke and leave the old file in place.
        ZapisiDatoteku(p.string(), [](const TDioSadrzaja& dodaj) {
            dodaj(std::string(100000, 'x'));
            throw std::system_error(ENOSPC, std::generic_category());
        });
        FAIL() << "bez greške";
    } catch (const GreskaDatoteke& e) {
        // The expected reason comes from RazlogSustava itself, so only the wrapping message is
        // fixed here.
        EXPECT_EQ(std::string(e.what()),
                  "Datoteka \"" + p.string() + "\" se ne može zapisati: " + RazlogSustava(ENOSPC));
    }
    EXPECT_EQ(Procitaj(p), "staro");
    SamoDatoteke({"model.ifc"});
}
