// The lengths the documents convert between: points, twentieths of a point (the .docx's twips),
// eighths of a point (its borders), English Metric Units (its drawings), and the sizes picture
// files give (hundredths of a millimetre, pixels at 96 dpi).
#pragma once

#include <cmath>

namespace trabion::jedinice {

constexpr double TockeIzTwipa(double twipova) {
    return twipova / 20.0;
}
constexpr double TwipoviIzTocaka(double tocke) {
    return tocke * 20;
}
constexpr double TockeIzOsmina(double osmina) {
    return osmina / 8.0;
}
inline long long EmuIzTocaka(double tocke) {
    return std::llround(tocke * 12700);
}
constexpr double TockeIzStotinkiMm(double stotinki) {
    return stotinki / 100.0 / 25.4 * 72.0;
}
constexpr double TockeIzPiksela(double piksela) {
    return piksela * 0.75;
}

} // namespace trabion::jedinice
