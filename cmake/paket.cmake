# The Debian package of the program: `cpack -G DEB` in the build folder makes
# varneko_<version>_<arch>.deb from what the install rules of the component "varneko" put in place;
# the static libraries and the test programs have no install rules and stay out of it.
set(CPACK_PACKAGE_NAME varneko)
set(CPACK_PACKAGE_VENDOR Varneko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Varneko <info@varneko.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Sicherheitseinrichtungen von Warmwasserheizungen nach DIN 4751")
# Lines of at most 80 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "Varneko legt für eine Warmwasserheizung mit Vorlauftemperaturen bis 120 °C die
Sicherheitseinrichtungen nach DIN 4751 Blatt 1 und 2 aus: Ausdehnungsgefäß,
Sicherheitsventil, Verbrennungsluftöffnung und die Liste der Einbauten. Das
Programm führt durch deutsche Eingabemasken, zeigt den Bericht am Bildschirm,
druckt ihn und speichert und lädt Projektdateien.")
set(CPACK_COMPONENTS_ALL varneko)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps finds the libraries the program links; the fonts its screens and report ask for
# ("Arial", "Courier New", "Times New Roman") are matched by the Liberation fonts, which no
# library dependency brings in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
elseif(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/installer-windows.cmake)
else()
  set(CPACK_GENERATOR ZIP)
endif()
include(CPack)
