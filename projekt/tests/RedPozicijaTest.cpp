#include "projekt/RedPozicija.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace trabion;

// Far more positions than places, each passed on once and in order, and the reading side's error
// after those before it.
TEST(RedPozicija, RedoslijedIGreskaCitanja) {
    constexpr int Pozicija = 5000;
    TRedPozicija red;
    std::thread citac([&] {
        try {
            for (int i = 0; i < Pozicija; ++i)
                red.Stavi([i](TPozicijaProjekta& P, std::string& gdje) {
                    P.Ulaz.Oznaka = "P" + std::to_string(i);
                    gdje = std::to_string(i);
                });
            throw std::runtime_error("kraj datoteke");
        } catch (...) {
            red.Zavrsi(std::current_exception());
        }
    });
    std::vector<std::string> predane;
    EXPECT_THROW(red.Predaj([&](const TPozicijaProjekta& P, const std::string& gdje) {
        EXPECT_EQ(P.Ulaz.Oznaka, "P" + gdje);
        predane.push_back(gdje);
    }),
                 std::runtime_error);
    citac.join();
    ASSERT_EQ(predane.size(), std::size_t(Pozicija));
    for (int i = 0; i < Pozicija; ++i)
        ASSERT_EQ(predane[std::size_t(i)], std::to_string(i));
}

// A writing side that fails stops the reading side, which would otherwise wait for room forever.
TEST(RedPozicija, GreskaPisanjaZaustavljaCitanje) {
    TRedPozicija red;
    int stavljeno = 0;
    bool zaustavljen = false;
    std::thread citac([&] {
        try {
            for (;; ++stavljeno)
                red.Stavi([](TPozicijaProjekta&, std::string&) {});
        } catch (...) {
            zaustavljen = true;
            red.Zavrsi(std::current_exception());
        }
    });
    int predano = 0;
    EXPECT_THROW(red.Predaj([&](const TPozicijaProjekta&, const std::string&) {
        if (++predano == 100)
            throw std::runtime_error("disk pun");
    }),
                 std::runtime_error);
    citac.join();
    EXPECT_TRUE(zaustavljen);
    EXPECT_EQ(predano, 100);
    EXPECT_LT(stavljeno, 100 + 64 + 1);
}
