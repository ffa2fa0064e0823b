#include <gtest/gtest.h>

#include <cstdint>

#include "kern/anlagendaten.h"

namespace {

// Every entry distinct, entry 0 included, so a read from the wrong place shows.
Anlagendaten MitKoeffizienten() {
  Anlagendaten d;
  for (int k = 0; k <= kTemperaturstufen; ++k) d.Ausdehnung[k] = 100.0f + static_cast<float>(k);
  return d;
}

struct StufenFall {
  std::int16_t tempIndex;
  bool hatStufe;
  float koeffizient;  // the entry the step stands for, by hand: 100 + its place in the table
};

class Temperaturstufe : public ::testing::TestWithParam<StufenFall> {};

TEST_P(Temperaturstufe, LiestDenEintragDerStufeSonstDenUnbenutzten) {
  const StufenFall& fall = GetParam();
  Anlagendaten d = MitKoeffizienten();
  d.TempIndex = fall.tempIndex;
  const Anlagendaten& lesend = d;
  EXPECT_EQ(HatTemperaturstufe(lesend), fall.hatStufe) << fall.tempIndex;
  EXPECT_EQ(AusdehnungDerStufe(lesend), fall.koeffizient) << fall.tempIndex;
  EXPECT_EQ(AusdehnungDerStufe(d), fall.koeffizient) << fall.tempIndex;
}

INSTANTIATE_TEST_SUITE_P(Stufen, Temperaturstufe,
                         ::testing::Values(StufenFall{1, true, 101.0f}, StufenFall{6, true, 106.0f},
                                           StufenFall{9, true, 109.0f},
                                           StufenFall{0, false, 100.0f},
                                           StufenFall{10, false, 100.0f},
                                           StufenFall{-1, false, 100.0f},
                                           StufenFall{32767, false, 100.0f}));

TEST(Temperaturstufe, SchreibtNurInDenEintragDerStufe) {
  for (std::int16_t stufe : {std::int16_t{4}, std::int16_t{0}, std::int16_t{12}}) {
    Anlagendaten d = MitKoeffizienten();
    d.TempIndex = stufe;
    AusdehnungDerStufe(d) = 0.5f;
    Anlagendaten soll = MitKoeffizienten();
    soll.TempIndex = stufe;
    // Step 4 writes its own entry; a record without a step writes the unused one.
    soll.Ausdehnung[stufe == 4 ? 4 : 0] = 0.5f;
    EXPECT_EQ(d, soll) << stufe;
  }
}

}  // namespace
