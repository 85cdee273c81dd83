# Lays out what the programs read at run time: assets/ as a link to the committed exports, and
# fonts/ with Debian's fonts under the names that the screens ask for.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

function(place_font name pattern)
  file(GLOB_RECURSE found /usr/share/fonts/${pattern})
  if(NOT found)
    message(FATAL_ERROR "The font ${pattern} is not installed; ./run and ./test install it.")
  endif()
  list(GET found 0 font)
  configure_file(${font} ${PROJECT_BINARY_DIR}/fonts/${name} COPYONLY)
endfunction()

place_font(font/po.ttf Dosis-ExtraBold.?tf)
place_font(font/calibri.ttf Carlito-Regular.ttf)
place_font(font/calibrib.ttf Carlito-Bold.ttf)
place_font(flappy/flap.ttf CherryBomb*.?tf)
