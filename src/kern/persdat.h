// The eleven project texts of the project sheet, index 1 to 11 (index 0 is unused): project
// number, engineer, date, client's surname, first name, street, postcode and town, telephone,
// site street, site postcode and town, site telephone. Texts are UTF-8.
#pragma once

#include <array>
#include <string>

inline constexpr int kProjekttexte = 11;

using PersDat = std::array<std::string, kProjekttexte + 1>;
