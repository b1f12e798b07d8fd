// The panel's list and check box controls, found through the field table as the panel keeps them.
#pragma once

#include "app/UlaznaPloca.h"
#include "engine/PoljaUlaza.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace trabion::test {

inline QCheckBox* ChkVlastitaTezina(const TUlaznaPloca& w) {
    return qobject_cast<QCheckBox*>(w.Kontrola(PoljeClana(&TUlaz::VlastitaTezina)));
}
inline QComboBox* CbBeton(const TUlaznaPloca& w) {
    return qobject_cast<QComboBox*>(w.Kontrola(PoljeClana(&TUlaz::RazredBetona)));
}
inline QComboBox* CbCement(const TUlaznaPloca& w) {
    return qobject_cast<QComboBox*>(w.Kontrola(PoljeClana(&TUlaz::KlasaCementa)));
}
// The line of a field shown as one.
inline QLineEdit* Polje(const TUlaznaPloca& w, const ClanUlaza& clan) {
    return qobject_cast<QLineEdit*>(w.Kontrola(PoljeClana(clan)));
}
// The list of a field shown as one.
inline QComboBox* Lista(const TUlaznaPloca& w, const ClanUlaza& clan) {
    return qobject_cast<QComboBox*>(w.Kontrola(PoljeClana(clan)));
}

} // namespace trabion::test
