# Installs the build into a fresh folder, as `cmake --install <build> --prefix <folder>/usr` does
# it; the prefix lies below /usr so that the folder can be checked like a system's root.
#   cmake -DBUILD=<build folder> -DWURZEL=<folder> -P <this file>
file(REMOVE_RECURSE ${WURZEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WURZEL}/usr
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${ergebnis}):\n${ausgabe}")
endif()
