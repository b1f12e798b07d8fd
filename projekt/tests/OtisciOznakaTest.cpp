#include "projekt/OtisciOznaka.h"

#include <gtest/gtest.h>

#include <string>

using namespace trabion;

// Across several growths of the table, no new mark is taken for one met before, and every mark
// met before is known again, the empty one too.
TEST(OtisciOznaka, NovaINadjena) {
    TOtisciOznaka otisci;
    constexpr int Oznaka = 100000;
    EXPECT_FALSE(otisci.Dodaj(""));
    for (int i = 0; i < Oznaka; ++i)
        ASSERT_FALSE(otisci.Dodaj("POZ " + std::to_string(i))) << i;
    EXPECT_TRUE(otisci.Dodaj(""));
    for (int i = Oznaka - 1; i >= 0; --i)
        ASSERT_TRUE(otisci.Dodaj("POZ " + std::to_string(i))) << i;
    EXPECT_FALSE(otisci.Dodaj("POZ 1 "));
    EXPECT_FALSE(otisci.Dodaj("poz 1"));
}
