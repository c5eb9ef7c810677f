# Creates the folders the program expects beside itself, and places the
# default colour table there unless one exists already.
foreach(dir config polaires polaires/ocpn polaires/maxs polaires/qtv)
  file(MAKE_DIRECTORY "${DEST}/${dir}")
endforeach()
if(NOT EXISTS "${DEST}/config/confcouleur")
  file(COPY "${SRC}/confcouleur" DESTINATION "${DEST}/config")
endif()
