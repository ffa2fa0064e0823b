# The Windows installer: `cpack -G NSIS` in the build folder (NSIS 3 on the PATH) makes
# Varneko-<version>-Setup.exe from what `cmake --install` puts in place: the program with its icon
# and Qt's libraries, plugins and texts. It adds a Start-menu entry, an uninstaller and the file
# type of the complete project file, .varneko ("Varneko-Projekt"). It claims no other: a .TXT file
# may be anybody's, and "Öffnen mit" hands the file to the program, which loads the file it is
# given.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME Varneko-${PROJECT_VERSION}-Setup)
# One part only, so the installer asks for no choice of parts.
set(CPACK_MONOLITHIC_INSTALL ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Varneko)
set(CPACK_PACKAGE_EXECUTABLES varneko Varneko)
set(CPACK_NSIS_DISPLAY_NAME Varneko)
set(CPACK_NSIS_PACKAGE_NAME Varneko)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/de.varneko.Varneko.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/de.varneko.Varneko.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit program in the 64-bit program folder. Built on Linux, the installer itself is made a
# 64-bit program too (Debian's NSIS has the amd64 stubs; CPack's script asks for the 32-bit ones
# otherwise), so that it runs where only 64-bit programs do, a 64-bit wine among them. The line
# goes into the script: CPack splits a "-XTarget amd64-unicode" given to makensis at the space.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
if(CMAKE_CROSSCOMPILING)
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
endif()

# The installer's own NSIS lines (the file type) are set when cpack runs, from a file of their
# own: written into CPackConfig.cmake they would lose their quotes and backslashes.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/installer-windows-nsis.cmake)
