# Every step that stamps a time into something we ship (the resource compiler,
# scdoc, gzip, cpack) stamps the date of the newest changelog entry, unless the
# packager's build sets SOURCE_DATE_EPOCH itself: two builds of one release
# then write the same bytes, whenever and wherever they run.
find_program(ZORVIK_PARSE_CHANGELOG dpkg-parsechangelog REQUIRED)
set(ZORVIK_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORVIK_CHANGELOG})

function(zorvik_changelog_field field out)
  execute_process(
    COMMAND ${ZORVIK_PARSE_CHANGELOG} --file ${ZORVIK_CHANGELOG} --show-field ${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY
  )
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The version the program and its packages report is the one the changelog announces.
zorvik_changelog_field(Version ZORVIK_CHANGELOG_VERSION)
if(NOT ZORVIK_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The changelog's newest entry is ${ZORVIK_CHANGELOG_VERSION}, "
                      "the project's version ${PROJECT_VERSION}: add the entry for this release.")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZORVIK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  zorvik_changelog_field(Timestamp ZORVIK_SOURCE_DATE_EPOCH)
endif()
