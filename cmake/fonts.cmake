# The game's two typefaces, taken from the system's font packages and bundled into the
# resources so the game looks the same wherever it runs: Linux Libertine for text (its figures
# line up, which matters in a game of numbers), EB Garamond for titles. Both cover Latin, Cyrillic and Vietnamese.
set(CROWN_FONT_FILES
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf"
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RI.otf"
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RZ.otf"
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf"
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"
    CACHE STRING "Font files bundled with the game")

function(crown_add_fonts target)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/fonts")
  set(outputs "")
  foreach(font IN LISTS CROWN_FONT_FILES)
    if(NOT EXISTS "${font}")
      message(FATAL_ERROR "font ${font} is missing: run scripts/setup")
    endif()
    get_filename_component(name "${font}" NAME)
    configure_file("${font}" "${out_dir}/${name}" COPYONLY)
    list(APPEND outputs "${out_dir}/${name}")
  endforeach()
  qt_add_resources(${target} "crown_fonts" PREFIX "/HumbleCrown/fonts" BASE "${out_dir}"
                   FILES ${outputs})
endfunction()
