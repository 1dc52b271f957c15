# The game's pictures: assets/icons.list names one icon of the game-icons set (installed by
# scripts/setup) and a colour per sprite; icon-gen draws them at build time and they are put into
# the QML module's resources as qrc:/HumbleCrown/icons/<sprite_id>.svg, next to the set's credits
# at qrc:/HumbleCrown/CREDITS.txt.

set(CROWN_ICONS_JSON
    "${PROJECT_SOURCE_DIR}/.deps/npm/node_modules/@iconify-json/game-icons/icons.json"
    CACHE FILEPATH "The game-icons set (icons.json) the game's pictures are drawn from")

# Adds the generated pictures and the credits to the resources of `target`.
function(crown_add_icons target)
  set(list_file "${PROJECT_SOURCE_DIR}/assets/icons.list")
  set(credits "${PROJECT_SOURCE_DIR}/assets/CREDITS.txt")
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/icons")

  if(NOT EXISTS "${CROWN_ICONS_JSON}")
    message(FATAL_ERROR
      "The icon set is missing: ${CROWN_ICONS_JSON}\n"
      "Run scripts/setup to install it (or point CROWN_ICONS_JSON at an icons.json).")
  endif()
  if(NOT TARGET icon-gen)
    message(FATAL_ERROR "crown_add_icons needs the icon-gen tool (tools/icon-gen)")
  endif()

  # The sprite ids decide the outputs, so editing the list configures again. Lines the tool will
  # reject are left to it: it fails the build naming the line.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
  file(READ "${list_file}" text)
  # One list element per line; characters that mean something to CMake lists cannot be in an id.
  string(REGEX REPLACE "[][;\\]" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(svgs "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([a-z0-9_]+)\t")
      list(APPEND svgs "${out_dir}/${CMAKE_MATCH_1}.svg")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES svgs)
  if(NOT svgs)
    message(FATAL_ERROR "${list_file} names no sprites")
  endif()

  add_custom_command(
    OUTPUT ${svgs}
    COMMAND icon-gen "${CROWN_ICONS_JSON}" "${list_file}" "${out_dir}"
    DEPENDS icon-gen "${list_file}" "${CROWN_ICONS_JSON}"
    COMMENT "Drawing the game's pictures from the icon set"
    VERBATIM)

  qt_add_resources(${target} "crown_icons"
    PREFIX "/HumbleCrown/icons"
    BASE "${out_dir}"
    FILES ${svgs})
  qt_add_resources(${target} "crown_credits"
    PREFIX "/HumbleCrown"
    BASE "${PROJECT_SOURCE_DIR}/assets"
    FILES "${credits}")
endfunction()
