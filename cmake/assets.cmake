# Compiles assets/ into build/assets/.
add_custom_target(assets ALL)

# The tables go in as they stand, once the checker has passed them; a fault stops the build with its file and record.
file(GLOB_RECURSE table_files CONFIGURE_DEPENDS assets/tables/*.json)
set(tables_checked ${PROJECT_BINARY_DIR}/assets/tables.checked)
add_custom_command(
  OUTPUT ${tables_checked}
  COMMAND check_tables ${PROJECT_SOURCE_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/assets/tables
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/tables ${PROJECT_BINARY_DIR}/assets/tables
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/text/newFakeUser.json ${PROJECT_BINARY_DIR}/assets/text/newFakeUser.json
  COMMAND ${CMAKE_COMMAND} -E touch ${tables_checked}
  DEPENDS ${table_files} assets/text/newFakeUser.json check_tables
  COMMENT "Checking the tables")
add_custom_target(tables DEPENDS ${tables_checked})
add_dependencies(assets tables)
