# The game's two typefaces, taken from the system's font packages and bundled into the
# resources so the game looks the same wherever it runs: Linux Libertine for text (its figures
# line up, which matters in a game of numbers), EB Garamond for titles. Both cover Latin,
# Cyrillic and Vietnamese.
set(CROWN_FONT_FILES
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf"
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RI.otf"
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RZ.otf"
    "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf"
    CACHE STRING "Font files bundled with the game")
# EB Garamond draws old-style figures, so "Day 11" would read "Day II": the game bundles a copy
# whose digits are the face's own lining figures, under a family name of its own.
set(CROWN_TITLE_FONT "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"
    CACHE STRING "The title face, bundled with lining figures")
set(CROWN_TITLE_FAMILY "EB Garamond Lining")

# The copy is made with fontTools (Debian's python3-fonttools), run by the system's Python.
find_program(CROWN_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(CROWN_FONT_PYTHON NAMES python3)

function(crown_add_fonts target)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/fonts")
  set(outputs "")
  set(fonts ${CROWN_FONT_FILES})
  # A build folder made before the title face had its own entry still lists it here.
  list(REMOVE_ITEM fonts "${CROWN_TITLE_FONT}")
  foreach(font IN LISTS fonts CROWN_TITLE_FONT)
    if(NOT EXISTS "${font}")
      message(FATAL_ERROR "font ${font} is missing: run scripts/setup")
    endif()
  endforeach()
  foreach(font IN LISTS fonts)
    get_filename_component(name "${font}" NAME)
    configure_file("${font}" "${out_dir}/${name}" COPYONLY)
    list(APPEND outputs "${out_dir}/${name}")
  endforeach()

  execute_process(COMMAND "${CROWN_FONT_PYTHON}" -c "import fontTools"
                  RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
  if(NOT CROWN_FONT_PYTHON OR no_fonttools)
    message(FATAL_ERROR "Python's fontTools is missing: run scripts/setup")
  endif()
  set(script "${PROJECT_SOURCE_DIR}/cmake/lining_figures.py")
  get_filename_component(title_name "${CROWN_TITLE_FONT}" NAME_WE)
  set(title "${out_dir}/${title_name}-Lining.otf")
  add_custom_command(
    OUTPUT "${title}"
    COMMAND "${CROWN_FONT_PYTHON}" "${script}" "${CROWN_TITLE_FONT}" "${title}"
            "${CROWN_TITLE_FAMILY}"
    DEPENDS "${script}" "${CROWN_TITLE_FONT}"
    COMMENT "Giving the title face lining figures"
    VERBATIM)
  list(APPEND outputs "${title}")
  # Stored uncompressed (the faces are compressed already), so they are used where they lie.
  qt_add_resources(${target} "crown_fonts" PREFIX "/HumbleCrown/fonts" BASE "${out_dir}"
                   FILES ${outputs} OPTIONS --no-compress)
endfunction()
