// The zip writer read back through libzip: names, sizes, CRCs and contents; a large entry deflated
// in pieces; the compressed bytes libzip itself gives; ZIP64 past 65 535 entries.
#include "foundation/ZipPisac.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <zip.h>

using namespace trabion;

namespace {

// One entry as libzip reports it. Velicina is the uncompressed size, and Sadrzaj holds either the
// uncompressed or the raw compressed bytes.
struct TProcitaniUnos {
    std::string Ime;
    uint64_t Velicina;
    uint32_t Crc;
    std::string Sadrzaj;
};

// Every entry of an archive in memory, in archive order; `sazeto` reads the compressed bytes.
std::vector<TProcitaniUnos> ProcitajZip(const std::string& arhiva, bool sazeto = false) {
    std::vector<TProcitaniUnos> unosi;
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* s = zip_source_buffer_create(arhiva.data(), arhiva.size(), 0, &e);
    // ZIP_CHECKCONS asks libzip for stricter consistency checks when it opens the archive, so a
    // malformed archive fails here.
    zip_t* z = s ? zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &e) : nullptr;
    if (!z) {
        ADD_FAILURE() << "libzip: " << zip_error_strerror(&e);
        // No archive was opened on the source, so it is freed here.
        zip_source_free(s);
        zip_error_fini(&e);
        return unosi;
    }
    // ZIP_FL_COMPRESSED reads the deflated bytes as stored, comp_size of them, so two archives'
    // compressed data can be compared byte for byte.
    const zip_flags_t zastavice = sazeto ? ZIP_FL_COMPRESSED : 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        EXPECT_EQ(zip_stat_index(z, zip_uint64_t(i), 0, &st), 0);
        const zip_uint64_t n = sazeto ? st.comp_size : st.size;
        std::string sadrzaj(size_t(n), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), zastavice);
        EXPECT_TRUE(f && zip_fread(f, sadrzaj.data(), n) == zip_int64_t(n)) << st.name;
        if (f)
            zip_fclose(f);
        unosi.push_back({st.name, st.size, st.crc, std::move(sadrzaj)});
    }
    zip_close(z);
    zip_error_fini(&e);
    return unosi;
}

std::string UMemoriju(const std::function<void(TZipPisac&)>& pisi) {
    std::string arhiva;
    // Every piece the writer gives is appended to one string in order. Zavrsi is called after
    // pisi, so the central directory comes last.
    TZipPisac zip([&](std::string_view dio) { arhiva += dio; });
    pisi(zip);
    zip.Zavrsi();
    return arhiva;
}

// Text and bytes that deflate neither to nothing nor not at all.
std::string Sadrzaj(size_t n) {
    std::string s;
    // x advances by a fixed linear congruential step from seed 23, so every call gives the same
    // text. The repeated tags deflate well, while the digits and the raw byte taken from x's top
    // bits do not. resize cuts the result to exactly n.
    uint32_t x = 23;
    while (s.size() < n) {
        x = x * 1103515245 + 12345;
        s += "<w:p><w:r><w:t>" + std::to_string(x >> 16) + "</w:t></w:r></w:p>";
        s += char(x >> 24);
    }
    s.resize(n);
    return s;
}

struct TUnosZipa {
    const char* Ime;
    std::string Sadrzaj;
    uint32_t Crc; // the CRC-32 check value of "123456789" is CBF43926
};

TEST(ZipPisac, EntriesReadBackWithTheirNamesSizesCrcsAndContents) {
    // An empty entry, a content with a known CRC, binary bytes including NUL and 0xFF, and a UTF-8
    // name inside a subfolder.
    const std::vector<TUnosZipa> unosi = {
        {"prazan", "", 0},
        {"[Content_Types].xml", "123456789", 0xCBF43926},
        {"word/media/slika1.emf", std::string("\0\x01\xff", 3), 0},
        {"mapa/čćž.txt", "šđ", 0}};
    const std::string arhiva = UMemoriju([&](TZipPisac& zip) {
        for (const TUnosZipa& u : unosi)
            zip.Dodaj(u.Ime, u.Sadrzaj);
    });
    const auto procitano = ProcitajZip(arhiva);
    ASSERT_EQ(procitano.size(), unosi.size());
    for (size_t i = 0; i < unosi.size(); ++i) {
        EXPECT_EQ(procitano[i].Ime, unosi[i].Ime);
        EXPECT_EQ(procitano[i].Velicina, unosi[i].Sadrzaj.size());
        EXPECT_EQ(procitano[i].Sadrzaj, unosi[i].Sadrzaj);
        // A Crc of 0 in the table means the CRC is not checked, except for the empty entry, whose
        // CRC-32 really is 0.
        if (unosi[i].Crc != 0 || unosi[i].Sadrzaj.empty()) {
            EXPECT_EQ(procitano[i].Crc, unosi[i].Crc) << unosi[i].Ime;
        }
    }
    // fixed time and no descriptors: the same entries give the same bytes
    EXPECT_EQ(arhiva, UMemoriju([&](TZipPisac& zip) {
                  for (const TUnosZipa& u : unosi)
                      zip.Dodaj(u.Ime, u.Sadrzaj);
              }));
}

// Deflated piece by piece ahead and copied in, an entry is the one deflated whole.
TEST(ZipPisac, ALargeEntryDeflatedInPiecesIsTheEntryDeflatedWhole) {
    const std::string veliki = Sadrzaj(1'000'000);
    std::vector<std::string> sazeti;
    TSazimanje s([&](std::string_view dio) { sazeti.emplace_back(dio); });
    // Piece sizes grow as n = n * 7 + 13, giving 1, 20, 153, 1084, and so on, so deflate gets
    // pieces from one byte to far larger. The last substr is cut off at the end of the content.
    for (size_t od = 0, n = 1; od < veliki.size(); od += n, n = n * 7 + 13)
        s.Dodaj(std::string_view(veliki).substr(od, n));
    s.Zavrsi();
    EXPECT_EQ(s.Velicina(), veliki.size());
    EXPECT_GT(sazeti.size(), 2u); // it came out in several pieces
    const std::string uKomadima = UMemoriju([&](TZipPisac& zip) {
        zip.Dodaj("prije", "a");
        // The source replays the compressed pieces stored earlier, in order, through the writer's
        // sink.
        zip.DodajSazeto("veliki.xml", s, [&](const TDioSadrzaja& dio) {
            for (const std::string& k : sazeti)
                dio(k);
        });
        zip.Dodaj("poslije", "b");
    });
    const auto procitano = ProcitajZip(uKomadima);
    ASSERT_EQ(procitano.size(), 3u);
    EXPECT_EQ(procitano[1].Ime, "veliki.xml");
    EXPECT_EQ(procitano[1].Crc, s.Crc());
    EXPECT_TRUE(procitano[1].Sadrzaj == veliki);
    EXPECT_EQ(procitano[2].Sadrzaj, "b");
    // The archive must match byte for byte the one built with the whole content in Dodaj.
    // EXPECT_TRUE is used so a failure does not print a megabyte of bytes.
    EXPECT_TRUE(uKomadima == UMemoriju([&](TZipPisac& zip) {
                    zip.Dodaj("prije", "a");
                    zip.Dodaj("veliki.xml", veliki);
                    zip.Dodaj("poslije", "b");
                }));
}

TEST(ZipPisac, AnEntryShortOfItsCompressedSizeIsRefused) {
    std::string sazeto;
    TSazimanje s([&](std::string_view dio) { sazeto += dio; });
    s.Dodaj(Sadrzaj(1000));
    s.Zavrsi();
    TZipPisac zip([](std::string_view) {});
    // One compressed byte is dropped, so the source gives fewer bytes than s.Sazeto() says, and
    // DodajSazeto must throw.
    EXPECT_THROW(
        zip.DodajSazeto("x", s,
                        [&](const TDioSadrzaja& dio) { dio(std::string_view(sazeto).substr(1)); }),
        std::runtime_error);
}

// libzip packed the .docx parts before: the same settings give the same compressed bytes.
TEST(ZipPisac, CompressedBytesAreThoseOfLibzipAtLevelSix) {
    // A short content and one of 200 000 bytes, which deflate must split into many blocks.
    const std::vector<std::string> sadrzaji = {Sadrzaj(100), Sadrzaj(200'000)};
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* izvor = zip_source_buffer_create(nullptr, 0, 0, &e);
    ASSERT_NE(izvor, nullptr);
    zip_t* z = zip_open_from_source(izvor, ZIP_TRUNCATE, &e);
    ASSERT_NE(z, nullptr);
    // zip_source_keep adds a reference, so the buffer source outlives zip_close. zip_close writes
    // the archive into the source and would otherwise free it.
    zip_source_keep(izvor);
    for (size_t i = 0; i < sadrzaji.size(); ++i) {
        // A freep of 0 means libzip does not take the content's memory, so sadrzaji must stay
        // alive until zip_close.
        zip_source_t* s = zip_source_buffer(z, sadrzaji[i].data(), sadrzaji[i].size(), 0);
        const zip_int64_t id = zip_file_add(z, std::to_string(i).c_str(), s, 0);
        ASSERT_GE(id, 0);
        ASSERT_EQ(zip_set_file_compression(z, zip_uint64_t(id), ZIP_CM_DEFLATE, 6), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
    zip_stat_t st;
    // After zip_close the source holds the finished archive. stat gives its size, and the archive
    // is then read whole into a string.
    ASSERT_EQ(zip_source_stat(izvor, &st), 0);
    ASSERT_EQ(zip_source_open(izvor), 0);
    std::string libzip(size_t(st.size), '\0');
    EXPECT_EQ(zip_source_read(izvor, libzip.data(), st.size), zip_int64_t(st.size));
    zip_source_close(izvor);
    zip_source_free(izvor);
    zip_error_fini(&e);

    const std::string nasa = UMemoriju([&](TZipPisac& zip) {
        for (size_t i = 0; i < sadrzaji.size(); ++i)
            zip.Dodaj(std::to_string(i), sadrzaji[i]);
    });
    // Both archives are read as compressed bytes, so only the deflated data is compared; their
    // headers may differ.
    const auto a = ProcitajZip(libzip, true);
    const auto b = ProcitajZip(nasa, true);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (size_t i = 0; i < a.size(); ++i) {
        // Each compressed form is shorter than its content, so the entries were deflated and not
        // stored.
        EXPECT_LT(b[i].Sadrzaj.size(), sadrzaji[i].size());
        EXPECT_TRUE(a[i].Sadrzaj == b[i].Sadrzaj) << i;
    }
}

// 65 535 entries fill the classic count: one more needs the ZIP64 end records.
TEST(ZipPisac, PastTheClassicCountOfEntriesTheZip64RecordsCarryIt) {
    // 65 537 entries are two more than the classic count holds. All but the last are empty to keep
    // the archive small, and the last one's text checks that reading reaches the end.
    constexpr size_t Unosa = 65'537;
    const std::string arhiva = UMemoriju([&](TZipPisac& zip) {
        for (size_t i = 0; i < Unosa; ++i)
            zip.Dodaj(std::to_string(i), i + 1 == Unosa ? "zadnji" : "");
    });
    // PK followed by bytes 6 and 6 is the signature of the ZIP64 end of central directory record,
    // so this shows that record was written.
    EXPECT_NE(arhiva.find("PK\x06\x06"), std::string::npos);
    const auto procitano = ProcitajZip(arhiva);
    ASSERT_EQ(procitano.size(), Unosa);
    EXPECT_EQ(procitano.back().Ime, std::to_string(Unosa - 1));
    EXPECT_EQ(procitano.back().Sadrzaj, "zadnji");
}

} // namespace
