// Under wine every suite of the core runs once in a German and once in an English locale. This
// suite makes sure the run really is in the locale it was started for: the language and the
// decimal separator that Windows reports to a program, the one the screens would type numbers with.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::wstring Angabe(LCTYPE art) {
  wchar_t text[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, text, LOCALE_NAME_MAX_LENGTH) == 0) return {};
  return text;
}

TEST(Gebiet, WieFuerDenLaufVerlangt) {
  const char* verlangt = std::getenv("VARNEKO_GEBIET");
  ASSERT_NE(verlangt, nullptr) << "VARNEKO_GEBIET names the locale of the run (de or en)";
  const std::string gebiet = verlangt;
  ASSERT_TRUE(gebiet == "de" || gebiet == "en") << gebiet;
  EXPECT_EQ(Angabe(LOCALE_SISO639LANGNAME), gebiet == "de" ? L"de" : L"en");
  EXPECT_EQ(Angabe(LOCALE_SDECIMAL), gebiet == "de" ? L"," : L".");
}

}  // namespace
