/*
 * Maps an errno value to a short Croatian message for the reasons a user is most likely to meet.
 */
#include "foundation/RazlogSustava.h"

#include <cerrno>
#include <cstring>

namespace trabion {

std::string RazlogSustava(int greska) {
    switch (greska) {
    case ENOENT:
        return "datoteka ili mapa ne postoji";
    case EACCES:
    case EPERM:
        return "pristup nije dopušten";
    case ENOSPC:
        return "nema mjesta na disku";
    case EDQUOT:
        return "prekoračena je dopuštena kvota diska";
    case EROFS:
        return "datotečni sustav je samo za čitanje";
    case ENOTDIR:
        return "dio puta nije mapa";
    case EISDIR:
        return "to je mapa";
    case ENAMETOOLONG:
        return "ime je predugo";
    case ELOOP:
        return "previše razina simboličkih poveznica";
    // Any other code falls back to std::strerror, which gives the C library's own text.
    default:
        return std::strerror(greska);
    }
}

} // namespace trabion
