// The batch's positions handed from the thread that reads and designs them to the thread that
// writes them, in the file's order, through a few places used over and over: the two cores share
// the work and no more than a few positions are held.
#pragma once

#include "projekt/Projekt.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

namespace trabion {

class TRedPozicija {
  public:
    using TPopuni = std::function<void(TPozicijaProjekta& P, std::string& gdje)>;
    using TPredaj = std::function<void(const TPozicijaProjekta& P, const std::string& gdje)>;

    // The reading side: fills the next place through `popuni`, waiting while every place is
    // taken. Throws once the writing side has given up.
    void Stavi(const TPopuni& popuni);
    // The reading side's end, with the exception it ended with, if any.
    void Zavrsi(std::exception_ptr greska);

    // The writing side: hands each position to `gotova` in turn until the reading side's end,
    // then throws the exception that side ended with, if any. When `gotova` throws, the reading
    // side is stopped at its next position.
    void Predaj(const TPredaj& gotova);

  private:
    struct TMjesto {
        TPozicijaProjekta P;
        std::string Gdje;
    };
    // A side that waits is woken once this many places are ready for it, not for each one.
    static constexpr std::size_t Mjesta = 64, Budi = 16;

    std::array<TMjesto, Mjesta> mjesta_;
    std::mutex m_;
    std::condition_variable imaPozicija_, imaMjesta_;
    std::size_t stavljenih_ = 0, predanih_ = 0;
    bool cekaCitac_ = false, cekaPisac_ = false;
    bool kraj_ = false, prekid_ = false;
    std::exception_ptr greska_;
};

} // namespace trabion
