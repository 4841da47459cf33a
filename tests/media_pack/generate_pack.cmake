# Writes the media pack for the pack tests into a fresh folder, once a test
# run: cmake -DGENERATOR=... -DPACK=... -P generate_pack.cmake
file(REMOVE_RECURSE "${PACK}")
execute_process(COMMAND "${GENERATOR}" "${PACK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the media pack generator failed: ${result}")
endif()
