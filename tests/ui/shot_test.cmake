# The game plays a script in its window, saves a picture of it and quits:
# cmake -DGAME=humble-crown -DWORK=dir -P shot_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/script.txt" "click menu/new_game_button\nclick menu/newgame_sure/yes\n"
     "type menu/newgame_panel/name_input Ada\nclick menu/newgame_panel/begin\nframe 0.1\n")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${GAME}" --memory --script "${WORK}/script.txt" --shot "${WORK}/home.png"
                RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game ended with ${rc}:\n${err}")
endif()
if(NOT EXISTS "${WORK}/home.png")
  message(FATAL_ERROR "the game saved no picture:\n${err}")
endif()
file(SIZE "${WORK}/home.png" size)
# A window of wood, cards and text packs to far more than an empty picture does.
if(size LESS 20000)
  message(FATAL_ERROR "the picture is only ${size} bytes")
endif()
