# The fuzz target over the byte readers, built with clang's libFuzzer, ASan and UBSan whatever compiler builds the
# rest, and a short run of it among the tests. Without clang there is neither.
find_program(VH_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(NOT VH_CLANGXX)
    message(STATUS "clang++ not found: no fuzz target")
    return()
endif()

set(VH_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/tests/fuzz/byte_readers_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/core/serialization/game_serializer.cpp
    ${CMAKE_SOURCE_DIR}/src/core/logging/engine_logger.cpp
    ${CMAKE_SOURCE_DIR}/src/core/logging/debug.cpp)
set(VH_FUZZ_BINARY ${CMAKE_BINARY_DIR}/bin/byte_readers_fuzz)
file(GLOB_RECURSE VH_FUZZ_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/core/*.h ${CMAKE_SOURCE_DIR}/src/base/*.h)

add_custom_command(
    OUTPUT ${VH_FUZZ_BINARY}
    COMMAND ${VH_CLANGXX} -std=c++20 -O1 -g -funsigned-char -ffp-contract=off
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
            -I${CMAKE_SOURCE_DIR}/src -I${UTFCPP_INCLUDE_DIR}
            ${VH_FUZZ_SOURCES} -lfmt -o ${VH_FUZZ_BINARY}
    DEPENDS ${VH_FUZZ_SOURCES} ${VH_FUZZ_HEADERS}
    COMMENT "Building the byte-reader fuzz target"
    VERBATIM)
add_custom_target(byte_readers_fuzz ALL DEPENDS ${VH_FUZZ_BINARY})

# A few seconds from an empty corpus finds a read past the end long before it finds anything subtle.
add_test(NAME ByteReadersFuzz.ShortRun COMMAND ${VH_FUZZ_BINARY} -max_total_time=3 -print_final_stats=0)
