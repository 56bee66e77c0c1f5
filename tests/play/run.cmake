# Runs one playtest story: its scripts in turn on one fresh save folder, each a restart of the game. Beside a script,
# NAME.out holds its answers byte for byte; a script that ends in a failure must have one, and exits 1.
string(REPLACE "|" ";" scripts "${SCRIPTS}")
file(REMOVE_RECURSE "${FOLDER}")
foreach(script IN LISTS scripts)
  execute_process(
    COMMAND "${PLAYTEST}" --data-dir "${FOLDER}" "${script}"
    OUTPUT_VARIABLE answers
    ERROR_VARIABLE log
    RESULT_VARIABLE status)
  string(REGEX REPLACE "\\.play$" ".out" expected_file "${script}")
  if(EXISTS "${expected_file}")
    file(READ "${expected_file}" expected)
    if(NOT answers STREQUAL expected)
      message(FATAL_ERROR "${script} answered:\n${answers}\nnot:\n${expected}\nlog:\n${log}")
    endif()
    string(REGEX MATCH "[^\n]*\n$" last "${answers}")
    if(status EQUAL 1 AND last MATCHES "\"ok\":false")
      continue()
    endif()
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} exited with ${status}:\n${answers}\nlog:\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")
