# Checks that the installation made by installiere.cmake holds exactly the program, its desktop
# files, each with what a desktop needs to find, show and start the program and to open its
# project files with it, and its manual page, copyright file, changelog and the description of
# the complete project file.
#   cmake -DWURZEL=<folder> -DVERSION=<project version> -P <this file>
set(prefix ${WURZEL}/usr)
set(id de.varneko.Varneko)
# Faults are gathered as text: the desktop entry's lines hold the list separator ";".
set(fehler "")

# Nothing else: no static libraries, headers or test programs.
set(erwartet
    bin/varneko
    share/applications/${id}.desktop
    share/icons/hicolor/128x128/apps/${id}.png
    share/icons/hicolor/256x256/apps/${id}.png
    share/icons/hicolor/48x48/apps/${id}.png
    share/doc/varneko/changelog.gz
    share/doc/varneko/copyright
    share/doc/varneko/projektdatei.md.gz
    share/icons/hicolor/scalable/apps/${id}.svg
    share/man/man1/varneko.1.gz
    share/metainfo/${id}.metainfo.xml
    share/mime/packages/${id}.xml)
file(GLOB_RECURSE installiert LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installiert)
list(SORT erwartet)
if(NOT installiert STREQUAL erwartet)
  string(REPLACE ";" "\n  " installiert "${installiert}")
  string(REPLACE ";" "\n  " erwartet "${erwartet}")
  message(FATAL_ERROR "installed:\n  ${installiert}\nexpected:\n  ${erwartet}")
endif()

file(READ ${prefix}/bin/varneko kopf LIMIT 4 HEX)
if(NOT kopf STREQUAL "7f454c46")
  string(APPEND fehler "\n  bin/varneko is no ELF program (starts with ${kopf})")
endif()

# Read whole: the entry's lines hold ";", which file(STRINGS) would take for a list separator.
file(READ ${prefix}/share/applications/${id}.desktop eintrag)
set(eintrag "\n${eintrag}\n")
foreach(zeile "[Desktop Entry]" "Type=Application" "Name=Varneko" "Exec=varneko %f"
              "Icon=${id}" "Terminal=false" "Categories=Office;Engineering;"
              "StartupWMClass=Varneko" "MimeType=application/x-varneko-projekt;")
  string(FIND "${eintrag}" "\n${zeile}\n" stelle)
  if(stelle EQUAL -1)
    string(APPEND fehler "\n  desktop entry lacks the line \"${zeile}\"")
  endif()
endforeach()
# Project files are plain Windows-1252 text files; the program must not claim all text files.
if(eintrag MATCHES "\nMimeType=[^\n]*text/")
  string(APPEND fehler "\n  desktop entry claims text files as its own")
endif()

# Each PNG has the size of the folder it lies in (the width and height in the IHDR chunk).
foreach(seite 48 128 256)
  set(png ${prefix}/share/icons/hicolor/${seite}x${seite}/apps/${id}.png)
  file(READ ${png} kopf LIMIT 24 HEX)
  string(SUBSTRING "${kopf}" 0 16 signatur)
  string(SUBSTRING "${kopf}" 24 8 block)
  string(SUBSTRING "${kopf}" 32 8 breite)
  string(SUBSTRING "${kopf}" 40 8 hoehe)
  if(NOT signatur STREQUAL "89504e470d0a1a0a" OR NOT block STREQUAL "49484452")
    string(APPEND fehler "\n  ${seite}x${seite} icon is no PNG")
    continue()
  endif()
  math(EXPR breite "0x${breite}")
  math(EXPR hoehe "0x${hoehe}")
  if(NOT breite EQUAL seite OR NOT hoehe EQUAL seite)
    string(APPEND fehler "\n  ${seite}x${seite} icon is ${breite}x${hoehe} pixels")
  endif()
endforeach()

file(READ ${prefix}/share/icons/hicolor/scalable/apps/${id}.svg svg)
if(NOT svg MATCHES "<svg[^>]*xmlns=\"http://www.w3.org/2000/svg\"")
  string(APPEND fehler "\n  scalable icon is no SVG drawing")
endif()

file(READ ${prefix}/share/metainfo/${id}.metainfo.xml metainfo)
foreach(teil "<component type=\"desktop-application\">" "<id>${id}</id>"
             "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
             "<binary>varneko</binary>" "<release version=\"${VERSION}\"")
  string(FIND "${metainfo}" "${teil}" stelle)
  if(stelle EQUAL -1)
    string(APPEND fehler "\n  metainfo lacks ${teil}")
  endif()
endforeach()

if(fehler)
  message(FATAL_ERROR "installation faults:${fehler}")
endif()
