// Text widths for fitting table columns: the report's font is Arial, whose widths are public
// and shared by Liberation Sans, so the estimate holds in Word and in LibreOffice.
#pragma once

namespace trabion {

// Advance width of one character in ems (an unknown character counts as a digit's width).
double SirinaZnaka(char16_t c, bool podebljano);

} // namespace trabion
