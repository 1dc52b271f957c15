# The first screens copy every picture out of the pack drawn at build time, none from its SVG:
# cmake -DGAME=humble-crown -DWORK=dir -P first_pictures_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/new.txt" "click menu/new_game_button\nclick menu/newgame_sure/yes\n"
     "type menu/newgame_panel/name_input Ada\nclick menu/newgame_panel/begin\nframe 0.1\n")
file(WRITE "${WORK}/continue.txt" "click menu/continue_button\nframe 0.1\n")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
set(ENV{QT_LOGGING_RULES} "crown.pictures.debug=true")
set(prefs "${WORK}/prefs.sqlite")

function(first_frame what)
  execute_process(COMMAND "${GAME}" --first-frame --prefs "${prefs}" ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "first frame")
    message(FATAL_ERROR "${what}: the game ended with ${rc}:\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A stored game to continue.
first_frame("a new game" --script "${WORK}/new.txt")
foreach(size 540x960 1080x1920)
  first_frame("the game screen at ${size}" --size ${size} --script "${WORK}/continue.txt")
  if(err MATCHES "drawn from its SVG[^\n]*")
    message(FATAL_ERROR "the game screen at ${size}: ${CMAKE_MATCH_0} (add it to app/pictures.list)")
  endif()
endforeach()
# The castle behind the menu is packed for the design size only.
first_frame("the menu" --size 540x960)
if(err MATCHES "drawn from its SVG[^\n]*")
  message(FATAL_ERROR "the menu: ${CMAKE_MATCH_0} (add it to app/pictures.list)")
endif()
