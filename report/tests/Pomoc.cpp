/*
 * Builds the byte fixtures and readers that report tests compare against: small EMF and PNG images
 * of a chosen size, temporary files, whole-file reads and zip entry listings through libzip. The
 * rest flattens the parsed document model into plain strings. A paragraph's parts become one line
 * with marks for formatting, the body becomes one style-tagged line per block, and a table becomes
 * a grid of cell texts. A test can then check the output with Ima instead of walking the model.
 */
#include "Pomoc.h"

#include "markup/Tekst.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <zip.h>

namespace trabion::test {

namespace {

// Writes v into the four bytes from p onward, least significant byte first; for v = 88 they are
// 0x58, 0, 0, 0. The string must already reach p + 4.
void Le32(std::string& s, size_t p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[p + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

// Reads the whole file in binary mode; a path that cannot be opened yields an empty string.
std::string Bajtovi(const std::filesystem::path& put) {
    std::ifstream f(put, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::pair<std::string, std::string>> UnosiPaketa(const std::filesystem::path& put) {
    std::vector<std::pair<std::string, std::string>> unosi;
    int greska = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency on open, so a malformed package
    // fails here. The failure is reported as a non-fatal test failure and an empty list is
    // returned.
    zip_t* z = zip_open(put.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &greska);
    if (!z) {
        ADD_FAILURE() << put << ": libzip " << greska;
        return unosi;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // The buffer is sized from the entry's stat and filled in one read; a short read marks the
        // test failed, but the entry is still kept.
        std::string sadrzaj(size_t(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        EXPECT_TRUE(f && zip_fread(f, sadrzaj.data(), st.size) == zip_int64_t(st.size)) << st.name;
        if (f)
            zip_fclose(f);
        unosi.emplace_back(st.name, std::move(sadrzaj));
    }
    zip_close(z);
    return unosi;
}

// The 108 bytes are the 88-byte header record followed by a 20-byte EOF record (88 + 20 = 108);
// only the frame's right and bottom vary, while left and top stay 0.
std::string Emf(int sirina, int visina) {
    std::string s(108, '\0');
    Le32(s, 0, 1);  // EMR_HEADER
    Le32(s, 4, 88); // its size
    Le32(s, 24, 0); // rclFrame
    Le32(s, 28, 0);
    Le32(s, 32, uint32_t(sirina));
    Le32(s, 36, uint32_t(visina));
    s.replace(40, 4, " EMF");
    Le32(s, 48, 108); // bytes
    Le32(s, 52, 2);   // records
    Le32(s, 88, 14);  // EMR_EOF
    Le32(s, 92, 20);
    Le32(s, 104, 20);
    return s;
}

std::string Png(int sirina, int visina) {
    // a 1x1 grey PNG; its IHDR size is patched (the CRC no longer matches, the size is read)
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
        0x00, 0x3A, 0x7E, 0x9B, 0x55, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x48, 0xAF, 0xA4, 0x71, 0x00,
        0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    std::string s(reinterpret_cast<const char*>(png), sizeof png);
    // For 1 x 1 the table is returned untouched. Otherwise width and height go into bytes 16..19
    // and 20..23, most significant first, so 300 becomes 00 00 01 2C.
    if (sirina != 1 || visina != 1) {
        for (int i = 0; i < 4; ++i) {
            s[size_t(16 + i)] = char((uint32_t(sirina) >> (24 - 8 * i)) & 0xFF);
            s[size_t(20 + i)] = char((uint32_t(visina) >> (24 - 8 * i)) & 0xFF);
        }
    }
    return s;
}

std::string Datoteka(const std::string& ime, const std::string& sadrzaj) {
    const std::string put = (std::filesystem::temp_directory_path() / ime).string();
    // An existing file of the same name is overwritten; the temporary stream is flushed and closed
    // at the end of this statement.
    std::ofstream(put, std::ios::binary) << sadrzaj;
    return put;
}

std::string Tekst(const TDocxOdlomak& o, bool kurziv) {
    std::string t;
    for (const TDocxDio& d : o.Dijelovi) {
        // A picture or page-break part contributes only its marker; its text and formatting are
        // ignored.
        if (d.Slika >= 0) {
            t += "[slika]";
            continue;
        }
        if (d.PrijelomStranice) {
            t += "[prijelom]";
            continue;
        }
        // Marks nest from the inside out: subscript, superscript, bold, italic, then the colour
        // prefix outside all of them, so a bold red run "x" reads "[R]*x*".
        std::string s = Utf8IzUtf16(d.Tekst);
        if (d.Subscript)
            s = "_{" + s + "}";
        if (d.Superscript)
            s = "^{" + s + "}";
        if (d.Bold)
            s = "*" + s + "*";
        if (kurziv && d.Italic)
            s = "/" + s + "/";
        if (d.Boja == wd::ColorGreen)
            s = "[G]" + s;
        if (d.Boja == wd::ColorRed)
            s = "[R]" + s;
        t += s;
    }
    return t;
}

std::vector<std::string> Tijelo(const TDocxDokument& d, bool kurziv) {
    std::vector<std::string> linije;
    for (const TDocxBlok& b : d.Tijelo) {
        if (b.Tablica >= 0) {
            const TDocxTablica& t = d.Tablica(b.Tablica);
            linije.push_back("TABLICA " + std::to_string(t.Redaka) + "x" +
                             std::to_string(t.Stupaca));
            continue;
        }
        const int s = b.Odlomak.Stil;
        // Any style other than title and the two headings, including unknown ones, prints as N.
        const char* stil = s == wd::StyleTitle      ? "T"
                           : s == wd::StyleHeading1 ? "H1"
                           : s == wd::StyleHeading2 ? "H2"
                                                    : "N";
        linije.push_back(std::string(stil) + "|" + Tekst(b.Odlomak, kurziv));
    }
    return linije;
}

std::vector<std::vector<std::string>> Celije(const TDocxTablica& t) {
    std::vector<std::vector<std::string>> c(size_t(t.Redaka));
    // Celija is addressed from 1 while the rows of c count from 0. Each cell gives only its first
    // paragraph, so every cell must hold at least one.
    for (int i = 1; i <= t.Redaka; ++i)
        for (int j = 1; j <= t.Stupaca; ++j)
            c[size_t(i - 1)].push_back(Tekst(t.Celija(i, j).front()));
    return c;
}

// Only whole-line equality counts; a line that merely contains the text is not a match.
bool Ima(const std::vector<std::string>& linije, const std::string& linija) {
    return std::find(linije.begin(), linije.end(), linija) != linije.end();
}

} // namespace trabion::test
