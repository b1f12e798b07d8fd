/*
 * A ring of Mjesta places between a reading side and a writing side. Stavi waits for a free place,
 * fills it outside the lock and counts it in. Predaj waits for a filled place, hands it on outside
 * the lock and counts it out. stavljenih_ and predanih_ only grow, and their difference is the
 * number of filled places.
 */
#include "projekt/RedPozicija.h"

namespace trabion {

namespace {

// The writing side has given up: the reading side stops.
struct TPrekidReda {};

} // namespace

void TRedPozicija::Stavi(const TPopuni& popuni) {
    std::size_t i = 0;
    {
        std::unique_lock l(m_);
        cekaCitac_ = true;
        imaMjesta_.wait(l, [this] { return prekid_ || stavljenih_ - predanih_ < Mjesta; });
        cekaCitac_ = false;
        if (prekid_)
            throw TPrekidReda{};
        // The modulo maps the growing count onto the ring; with 8 places, the tenth position
        // (count 9) goes to place 1.
        i = stavljenih_ % Mjesta;
    }
    // the place is this side's until it is counted in
    popuni(mjesta_[i].P, mjesta_[i].Gdje);
    std::unique_lock l(m_);
    ++stavljenih_;
    // The writer is woken only once at least Budi positions wait, not for each one.
    if (cekaPisac_ && stavljenih_ - predanih_ >= Budi) {
        l.unlock();
        imaPozicija_.notify_one();
    }
}

void TRedPozicija::Zavrsi(std::exception_ptr greska) {
    {
        std::lock_guard l(m_);
        kraj_ = true;
        greska_ = std::move(greska);
    }
    imaPozicija_.notify_one();
}

void TRedPozicija::Predaj(const TPredaj& gotova) {
    for (;;) {
        std::size_t i = 0;
        {
            std::unique_lock l(m_);
            cekaPisac_ = true;
            imaPozicija_.wait(l, [this] { return kraj_ || stavljenih_ > predanih_; });
            cekaPisac_ = false;
            // Ends only after Zavrsi with every placed position handed on, and then rethrows the
            // reader's error if one was given.
            if (stavljenih_ == predanih_) {
                if (greska_)
                    std::rethrow_exception(greska_);
                return;
            }
            i = predanih_ % Mjesta;
        }
        try {
            gotova(mjesta_[i].P, mjesta_[i].Gdje);
        } catch (...) {
            {
                std::lock_guard l(m_);
                prekid_ = true;
            }
            imaMjesta_.notify_one();
            throw;
        }
        std::unique_lock l(m_);
        ++predanih_;
        if (cekaCitac_ && Mjesta - (stavljenih_ - predanih_) >= Budi) {
            l.unlock();
            imaMjesta_.notify_one();
        }
    }
}

} // namespace trabion
