// Text widths for fitting table columns and drawing texts: the font is Arial, whose widths are
// public and shared by Liberation Sans, so the estimate holds in Word, LibreOffice and the
// pictures.
#pragma once

namespace trabion {

// Advance width of one character in ems (an unknown character counts as a digit's width).
double SirinaZnaka(char16_t c, bool podebljano);

} // namespace trabion
