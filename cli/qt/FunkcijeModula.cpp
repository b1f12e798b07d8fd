// The functions trabion-cli finds by name in this module (izlaz/IzlazneOpcije.cpp names them):
// C linkage, each forwarding to the outputs' Qt part.
#include "izlaz/IzlazneOpcije.h"
#include "izlaz/qt/IzlazCrteza.h"
#include "izlaz/qt/IzlazDocx.h"
#include "izlaz/qt/IzlazPdf.h"

using trabion::TPapir;
using trabion::TPostavkeIzlaza;
using trabion::TProjekt;
using trabion::TRez;
using trabion::TUlaz;

extern "C" {

// Every wrapper here has C linkage, so its symbol is its plain name and the tool can look it up at
// run time; each body only calls the namespace trabion function of the same name.
void PisiEmfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    trabion::PisiEmfPresjeka(U, R, put, separator);
}
void PisiPngPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    trabion::PisiPngPresjeka(U, R, put, separator);
}
void PisiSvgPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    trabion::PisiSvgPresjeka(U, R, put, separator);
}
void PisiEmfNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    trabion::PisiEmfNacrta(U, R, put, separator);
}
void PisiPngNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    trabion::PisiPngNacrta(U, R, put, separator);
}
void PisiSvgNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    trabion::PisiSvgNacrta(U, R, put, separator);
}
// The section's PDF takes the paper size besides the separator, while PisiPdfNacrta below takes
// the whole settings.
void PisiPdfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator,
                     TPapir papir) {
    trabion::PisiPdfPresjeka(U, R, put, separator, papir);
}
void PisiPdfNacrta(const TUlaz& U, const TRez& R, const std::string& put,
                   const trabion::TPostavkeIzlaza& postavke) {
    trabion::PisiPdfNacrta(U, R, put, postavke);
}
// Project outputs take the project itself, with no single beam's input or results.
void PisiPdfNacrtaProjekta(const TProjekt& projekt, const std::string& put, char separator,
                           TPapir papir) {
    trabion::PisiPdfNacrtaProjekta(projekt, put, separator, papir);
}
// The settings are unpacked here: the report gets the separator and the project data, not the
// paper size.
void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, const TPostavkeIzlaza& p) {
    trabion::PisiDocx(U, R, put, p.separator, p.podaci);
}
void PisiPdf(const TUlaz& U, const TRez& R, const std::string& put, const TPostavkeIzlaza& p) {
    trabion::PisiPdf(U, R, put, p.separator, p.podaci);
}
void PisiDocxProjekta(const TProjekt& projekt, const std::string& put, char separator) {
    trabion::PisiDocxProjekta(projekt, put, separator);
}
void PisiPdfProjekta(const TProjekt& projekt, const std::string& put, char separator) {
    trabion::PisiPdfProjekta(projekt, put, separator);
}
}
