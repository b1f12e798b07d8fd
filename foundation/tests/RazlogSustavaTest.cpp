/*
 * Checks RazlogSustava's reason texts: each listed errno value gives its fixed Croatian phrase,
 * with EACCES and EPERM sharing one, and a code outside the list gives the C library's strerror
 * text.
 */
#include "foundation/RazlogSustava.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using trabion::RazlogSustava;

TEST(RazlogSustava, CestiRazloziNaHrvatskom) {
    const struct {
        int greska;
        const char* razlog;
    } slucajevi[] = {
        {ENOENT, "datoteka ili mapa ne postoji"},
        {EACCES, "pristup nije dopušten"},
        {EPERM, "pristup nije dopušten"},
        {ENOSPC, "nema mjesta na disku"},
        {EDQUOT, "prekoračena je dopuštena kvota diska"},
        {EROFS, "datotečni sustav je samo za čitanje"},
        {ENOTDIR, "dio puta nije mapa"},
        {EISDIR, "to je mapa"},
        {ENAMETOOLONG, "ime je predugo"},
        {ELOOP, "previše razina simboličkih poveznica"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(RazlogSustava(s.greska), s.razlog) << s.greska;
}

// EIO is not in the list, so its text must be exactly what strerror gives in this same process.
TEST(RazlogSustava, OstaliRazloziRijecimaSustava) {
    EXPECT_EQ(RazlogSustava(EIO), std::strerror(EIO));
}
