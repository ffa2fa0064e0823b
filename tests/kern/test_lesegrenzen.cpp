// What reading a file as large as a project file may be costs: memory and allocations bounded by
// the size limit, whatever the bytes hold. Counted, not timed: every allocation of this test
// program goes through the counter below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

#include "kern/datei/projektdatei.h"
#include "support/beispielanlage.h"

namespace {

// Each block carries its size in front, so that the live bytes are known at every free.
constexpr std::size_t kKopf = alignof(std::max_align_t);

struct Zaehler {
  bool an = false;
  std::size_t bloecke = 0;
  std::size_t lebend = 0;
  std::size_t spitze = 0;
};
Zaehler zaehler;

// Not inlined into operator new and delete: the compiler would then see a block handed out and
// freed under another address than malloc gave, and take that for a fault.
[[gnu::noinline]] void* Hole(std::size_t groesse) {
  auto* block = static_cast<unsigned char*>(std::malloc(groesse + kKopf));
  if (block == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = groesse;
  if (zaehler.an) {
    ++zaehler.bloecke;
    zaehler.lebend += groesse;
    if (zaehler.lebend > zaehler.spitze) zaehler.spitze = zaehler.lebend;
  }
  return block + kKopf;
}

[[gnu::noinline]] void Gib(void* zeiger) {
  if (zeiger == nullptr) return;
  auto* block = static_cast<unsigned char*>(zeiger) - kKopf;
  const std::size_t groesse = *reinterpret_cast<std::size_t*>(block);
  if (zaehler.an) zaehler.lebend -= std::min(groesse, zaehler.lebend);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t groesse) {
  if (void* zeiger = Hole(groesse)) return zeiger;
  throw std::bad_alloc();
}
void* operator new[](std::size_t groesse) { return ::operator new(groesse); }
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept { return Hole(groesse); }
void* operator new[](std::size_t groesse, const std::nothrow_t&) noexcept { return Hole(groesse); }
void operator delete(void* zeiger) noexcept { Gib(zeiger); }
void operator delete[](void* zeiger) noexcept { Gib(zeiger); }
void operator delete(void* zeiger, std::size_t) noexcept { Gib(zeiger); }
void operator delete[](void* zeiger, std::size_t) noexcept { Gib(zeiger); }
void operator delete(void* zeiger, const std::nothrow_t&) noexcept { Gib(zeiger); }
void operator delete[](void* zeiger, const std::nothrow_t&) noexcept { Gib(zeiger); }

namespace {

struct Fall {
  const char* name;
  std::string zeile;  // repeated after a valid data block up to the size limit
  bool ohneZeilenende;
};

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

class Lesegrenzen : public testing::TestWithParam<Fall> {};

// A whole valid file first, then the lines up to exactly the size limit: the file is refused, as
// its text part is far too long for the viewer, and finding that out takes memory of at most
// three times the file's size (its lines, and a line once more as text) and no allocation per
// line.
TEST_P(Lesegrenzen, DateiAnDerGrenzeKostetHoechstensIhreGroesse) {
  const Fall& fall = GetParam();
  const Ergebnis<std::string> gut = SchreibeProjekt(BeispielProjekt(), ',');
  ASSERT_TRUE(gut) << gut.grund();
  std::string bytes = *gut;
  bytes.reserve(kDateiHoechstens);
  if (fall.ohneZeilenende) {
    bytes.append(kDateiHoechstens - bytes.size(), 'x');
  } else {
    while (bytes.size() + fall.zeile.size() <= kDateiHoechstens) bytes += fall.zeile;
  }
  ASSERT_LE(bytes.size(), kDateiHoechstens);

  zaehler = {};
  zaehler.an = true;
  const Ergebnis<GeladenesProjekt> geladen = LeseProjekt(bytes, Anlagendaten{});
  zaehler.an = false;

  ASSERT_FALSE(geladen);
  EXPECT_EQ(geladen.fehlschlag().was, std::string(kZuGross));
  EXPECT_EQ(geladen.grund(),
            "Der Textteil ist länger als 65000 Zeichen; so viel kann die Anzeige nicht fassen.");
  EXPECT_LE(zaehler.spitze, 3 * kDateiHoechstens) << "Bytes zugleich belegt";
  EXPECT_LE(zaehler.bloecke, 10000U) << "Speicherblöcke angefordert";
}

INSTANTIATE_TEST_SUITE_P(
    BisZurGrenze, Lesegrenzen,
    testing::Values(Fall{"LeereZeilenCrLf", "\r\n", false}, Fall{"LeereZeilenLf", "\n", false},
                    Fall{"ZeilenMitZwanzigZeichen", "Zeile mit 20 Zeich.\r\n", false},
                    Fall{"EineLangeZeile", "", true}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
