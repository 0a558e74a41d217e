# Builds with the machine's clang, whose libFuzzer and sanitizers the fuzz targets link: used by
# scripts/deps for the libraries of its fuzz target, which it builds with the sanitizers and the
# fuzzer's coverage (the flags are that target's, in scripts/deps), and by scripts/fuzz for the
# targets themselves, with the prefix that script prints in CMAKE_PREFIX_PATH.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
