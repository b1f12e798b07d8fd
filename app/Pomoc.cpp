/*
 * Builds the help menu's two HTML texts and shows any such HTML in a modal dialog. The about text
 * inserts the version from TRABION_VERZIJA. The glossary turns a fixed table of word pairs into
 * table rows and escapes each cell. TQtDijalozi::Prikazi takes only a title and HTML, so it can
 * show either text.
 */
#include "app/Pomoc.h"

#include "app/Dijalozi.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace trabion {

namespace {

// The glossary of the README, kept here so that the window needs no file beside it.
constexpr const char* Pojmovi[][2] = {
    {"GSN (granično stanje nosivosti)", "ultimate limit state (ULS)"},
    {"GSU (granično stanje uporabljivosti)", "serviceability limit state (SLS)"},
    {"ZADOVOLJAVA / NE ZADOVOLJAVA", "the check is satisfied / is not satisfied"},
    {"Poz (pozicija)", "bar mark: Poz 1 bottom bars, Poz 2 top bars, Poz 3 stirrups"},
    {"spona", "stirrup"},
    {"sidrenje", "anchorage (of the bottom bars on the supports)"},
    {"progib", "deflection"},
    {"pukotina", "crack (širina pukotina: crack width)"},
    {"iskaz",
     "schedule (iskaz armature: the bar schedule; iskaz betona i oplate: concrete and formwork)"},
    {"trajnost, razred izloženosti", "durability, exposure class (X0, XC1–XC4, XD1–XD3, XS1–XS3)"},
    {"konstrukcijski razred", "structural class S1–S6 (EN 1992-1-1 Table 4.3N)"},
    {"vijek uporabe", "design working life (50 or 100 years)"},
    {"požarna otpornost", "fire resistance (R30 … R240, EN 1992-1-2 Table 5.5)"},
    {"razred duktilnosti čelika",
     "ductility class of the reinforcement (A, B, C); with fyk it names the steel, e.g. B500B"},
};

} // namespace

QString TekstOProgramu() {
    // %1 is the only placeholder, and arg fills it with the version. QStringLiteral needs
    // TRABION_VERZIJA to be a string literal defined at build time.
    return QStringLiteral("<h3>Trabion %1</h3>"
                          "<p>Proračun slobodno oslonjene armiranobetonske grede pravokutnog, "
                          "T ili poluT presjeka.</p>"
                          "<p>Norme:</p><ul>"
                          "<li>HRN EN 1992-1-1 (EN 1992-1-1): proračun betonskih konstrukcija, "
                          "opća pravila</li>"
                          "<li>HRN EN 1992-1-2 (EN 1992-1-2): proračun konstrukcija na "
                          "djelovanje požara</li></ul>")
        .arg(QStringLiteral(TRABION_VERZIJA));
}

QString TekstPojmovnika() {
    QString html = QStringLiteral("<p>Trabion govori hrvatski, kao i norma koju slijedi.</p>"
                                  "<table cellpadding=\"3\">");
    // Structured binding unpacks each two-element row into word and meaning; the literals are
    // UTF-8, so they go through fromUtf8.
    for (const auto& [rijec, znacenje] : Pojmovi)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(rijec).toHtmlEscaped(),
                         QString::fromUtf8(znacenje).toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

void TQtDijalozi::Prikazi(const QString& naslov, const QString& html) {
    // The dialog lives on the stack, and the layout, browser and button box are parented to it, so
    // all of them are destroyed when the method returns.
    QDialog dijalog(Roditelj);
    dijalog.setWindowTitle(naslov);
    auto* stupac = new QVBoxLayout(&dijalog);
    auto* tekst = new QTextBrowser(&dijalog);
    tekst->setHtml(html);
    stupac->addWidget(tekst);
    auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Close, &dijalog);
    // Close has the reject role, so its click arrives as rejected, which closes the dialog and
    // ends exec.
    QObject::connect(gumbi, &QDialogButtonBox::rejected, &dijalog, &QDialog::reject);
    stupac->addWidget(gumbi);
    dijalog.resize(640, 440);
    dijalog.exec();
}

} // namespace trabion
