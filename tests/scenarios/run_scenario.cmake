# Runs one scenario folder through crown-cli and compares what it prints.
#   script.txt           the script (required)
#   prefs.txt            optional: setpref lines run first, in a run of their own, against a
#                        fresh SQLite store that the script then continues on
#   args.txt             optional: more driver options for both runs, such as --assets DIR
#                        (paths are taken from the scenario's folder)
#   expected.txt         the exact standard output
#   expected_status.txt  optional: the exit status (default 0)
#   expected_stderr.txt  optional: the exact standard error, with the scenario's work folder
#                        (where its store lives) written as WORK
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(extra_args "")
if(EXISTS "${DIR}/args.txt")
  file(READ "${DIR}/args.txt" extra_args)
  separate_arguments(extra_args UNIX_COMMAND "${extra_args}")
endif()

set(store_args --memory)
if(EXISTS "${DIR}/prefs.txt")
  set(store_args --prefs "${WORK}/prefs.sqlite")
  execute_process(COMMAND "${CLI}" ${store_args} ${extra_args} "${DIR}/prefs.txt"
                  WORKING_DIRECTORY "${DIR}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "starting preferences failed (${rc}): ${err}")
  endif()
endif()

execute_process(COMMAND "${CLI}" ${store_args} ${extra_args} script.txt
                WORKING_DIRECTORY "${DIR}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)

set(want_status 0)
if(EXISTS "${DIR}/expected_status.txt")
  file(READ "${DIR}/expected_status.txt" want_status)
  string(STRIP "${want_status}" want_status)
endif()
file(READ "${DIR}/expected.txt" want_out)
file(WRITE "${WORK}/actual.txt" "${out}")

set(failed "")
if(NOT rc STREQUAL want_status)
  string(APPEND failed "exit status ${rc}, expected ${want_status}\n")
endif()
if(NOT out STREQUAL want_out)
  string(APPEND failed "standard output differs: see ${WORK}/actual.txt\n--- got\n${out}--- expected\n${want_out}")
endif()
if(EXISTS "${DIR}/expected_stderr.txt")
  file(READ "${DIR}/expected_stderr.txt" want_err)
  string(REPLACE "${WORK}" "WORK" err "${err}")
  if(NOT err STREQUAL want_err)
    string(APPEND failed "standard error differs:\n--- got\n${err}--- expected\n${want_err}")
  endif()
endif()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
