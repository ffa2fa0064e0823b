# Checks the installed MIME package of the complete project file: it is well-formed XML, the
# shared MIME database's own compiler takes it without a word, and the database it compiles maps a
# file named x.varneko to the type, which is a kind of JSON.
#   cmake -DWURZEL=<folder> -DXMLLINT=<xmllint> -DUPDATE_MIME=<update-mime-database>
#         -DDATENBANK=<empty folder to compile into> -P <this file>
set(typ application/x-varneko-projekt)
set(paket ${WURZEL}/usr/share/mime/packages/de.varneko.Varneko.xml)

execute_process(COMMAND ${XMLLINT} --noout ${paket}
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0 OR NOT ausgabe STREQUAL "")
  message(FATAL_ERROR "xmllint refuses ${paket}:\n${ausgabe}")
endif()

# A database of its own: the package beside the system's, whose application/json the type names
# as its parent. The folder is named in XDG_DATA_DIRS, so the compiler has no note to make.
file(REMOVE_RECURSE ${DATENBANK})
file(MAKE_DIRECTORY ${DATENBANK}/mime/packages)
file(COPY ${paket} DESTINATION ${DATENBANK}/mime/packages)
if(EXISTS /usr/share/mime/packages/freedesktop.org.xml)
  file(COPY /usr/share/mime/packages/freedesktop.org.xml DESTINATION ${DATENBANK}/mime/packages)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${DATENBANK} XDG_DATA_HOME=${DATENBANK}
                        ${UPDATE_MIME} ${DATENBANK}/mime
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
# Whatever it says is a complaint.
if(NOT ergebnis EQUAL 0 OR NOT ausgabe STREQUAL "")
  message(FATAL_ERROR "update-mime-database refuses the package (${ergebnis}):\n${ausgabe}")
endif()

set(fehler "")
# The glob table the desktop looks a file name up in: the pattern, and no other type claiming it.
file(STRINGS ${DATENBANK}/mime/globs2 globs REGEX "\\*\\.varneko$")
if(NOT globs STREQUAL "50:${typ}:*.varneko")
  string(APPEND fehler "\n  x.varneko is found as: ${globs}")
endif()
file(STRINGS ${DATENBANK}/mime/subclasses eltern REGEX "^${typ} ")
if(NOT eltern STREQUAL "${typ} application/json")
  string(APPEND fehler "\n  the type's parents are: ${eltern}")
endif()
file(STRINGS ${DATENBANK}/mime/icons symbol REGEX "^${typ}:")
if(NOT symbol STREQUAL "${typ}:de.varneko.Varneko")
  string(APPEND fehler "\n  the type's icon is: ${symbol}")
endif()
if(fehler)
  message(FATAL_ERROR "MIME database faults:${fehler}")
endif()
