# One set of warnings for every target of ours: the game, its tools, tests,
# benchmarks and fuzzers. CI turns them into errors through
# CMAKE_COMPILE_WARNING_AS_ERROR, which the presets set from $CI.

add_library(zorvik_warnings INTERFACE)
target_compile_options(zorvik_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion
  # clang counts signedness to -Wconversion, g++ does not: the cells and
  # panels are numbered with int, as the window numbers them.
  -Wno-sign-conversion
  # Leaving the later members of an aggregate to their defaults is how our
  # tables of test cases are written.
  -Wno-missing-field-initializers
)
