// Recorded pictures through Qt: painted into a rectangle, saved as PNG and SVG.
#pragma once

#include "drawing/SnimljenaSlika.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <string>

class QPainter;

namespace trabion {

// Fonts and painting need a QGuiApplication: makes one on the offscreen platform when the
// process has none (trabion-cli).
void OsigurajAplikaciju();

// Plays the picture stretched into `cilj` (logical size -> cilj), as the window shows it.
void CrtajSliku(QPainter& p, const TSnimljenaSlika& slika, const QRectF& cilj);

// The picture at its logical size, one pixel per unit, on white (antialiased).
QImage SlikaUImage(const TSnimljenaSlika& slika);

// The bytes of the picture's .emf file, its texts measured with Qt's fonts (as the window and
// the saved .emf files measure them).
std::string EmfSlikeQt(const TSnimljenaSlika& slika);

// The picture as PNG bytes: 8-bit RGB, with the picture's resolution.
QByteArray PngSlike(const TSnimljenaSlika& slika);

// Written whole or not at all; GreskaDatoteke names the file and the reason.
void SpremiPng(const TSnimljenaSlika& slika, const std::string& put);
void SpremiSvg(const TSnimljenaSlika& slika, const std::string& put);

} // namespace trabion
