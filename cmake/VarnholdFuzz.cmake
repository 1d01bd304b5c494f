# The fuzz target over the byte readers, built with clang's libFuzzer, ASan and UBSan whatever compiler builds the
# rest, and a short run of it among the tests. Without clang there is neither.
find_program(VH_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(NOT VH_CLANGXX)
    message(STATUS "clang++ not found: no fuzz target")
    return()
endif()
# The instrumented objects go through the same compiler cache as the rest of the build.
set(VH_FUZZ_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})

set(VH_FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/tests/fuzz/byte_readers_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/core/serialization/game_serializer.cpp
    ${CMAKE_SOURCE_DIR}/src/base/logging/engine_logger.cpp
    ${CMAKE_SOURCE_DIR}/src/base/logging/log.cpp
    ${CMAKE_SOURCE_DIR}/src/base/logging/debug.cpp
    ${CMAKE_SOURCE_DIR}/src/base/static_reset.cpp)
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

# The fuzz target over the school snapshot reader needs the whole of the rules, so its sources are compiled one by
# one (in parallel, with their header dependencies) rather than in one clang call.
file(GLOB_RECURSE VH_SNAPSHOT_FUZZ_LIB CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/base/*.cpp ${CMAKE_SOURCE_DIR}/src/core/*.cpp
     ${CMAKE_SOURCE_DIR}/src/balance/*.cpp ${CMAKE_SOURCE_DIR}/src/school_model/*.cpp)
list(FILTER VH_SNAPSHOT_FUZZ_LIB EXCLUDE REGEX "/main_[^/]*\\.cpp$")
set(VH_SNAPSHOT_FUZZ_OBJECTS)
foreach(source ${CMAKE_SOURCE_DIR}/tests/fuzz/snapshot_reader_fuzz.cpp ${VH_SNAPSHOT_FUZZ_LIB})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" object_name ${relative})
    set(object ${CMAKE_BINARY_DIR}/fuzz_objects/${object_name}.o)
    add_custom_command(
        OUTPUT ${object}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuzz_objects
        COMMAND ${VH_FUZZ_LAUNCHER} ${VH_CLANGXX} -std=c++20 -O1 -g -funsigned-char -ffp-contract=off
                -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                -I${CMAKE_SOURCE_DIR}/src -I${UTFCPP_INCLUDE_DIR} -MD -MF ${object}.d -c ${source} -o ${object}
        DEPENDS ${source}
        DEPFILE ${object}.d
        COMMENT "Fuzz build: ${relative}"
        VERBATIM)
    list(APPEND VH_SNAPSHOT_FUZZ_OBJECTS ${object})
endforeach()
set(VH_SNAPSHOT_FUZZ_BINARY ${CMAKE_BINARY_DIR}/bin/snapshot_reader_fuzz)
add_custom_command(
    OUTPUT ${VH_SNAPSHOT_FUZZ_BINARY}
    COMMAND ${VH_CLANGXX} -fsanitize=fuzzer,address,undefined ${VH_SNAPSHOT_FUZZ_OBJECTS} -lfmt
            -o ${VH_SNAPSHOT_FUZZ_BINARY}
    DEPENDS ${VH_SNAPSHOT_FUZZ_OBJECTS}
    COMMENT "Linking the snapshot reader fuzz target"
    VERBATIM)
add_custom_target(snapshot_reader_fuzz ALL DEPENDS ${VH_SNAPSHOT_FUZZ_BINARY})
add_test(NAME SnapshotReaderFuzz.ShortRun COMMAND ${VH_SNAPSHOT_FUZZ_BINARY} -max_total_time=5 -print_final_stats=0)
