# Each library takes every source below its folders, so adding a file needs no edit here.
function(vh_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        list(FILTER found EXCLUDE REGEX "/main_[a-z_]+\\.cpp$")  # program entry points
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Component classes register themselves by name from static initialisers in their own .cpp, which nothing else may
# reference (a class only templates create). Programs take the whole of these archives so no registration is dropped.
function(vh_keep_registrations target)
    foreach(lib engine game app)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
    endforeach()
endfunction()

# A test binary for one folder of tests/, run by CTest as one test per GoogleTest case.
function(vh_test_binary name)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    vh_sources(files ${ARG_DIRS})
    if(NOT files)
        return()
    endif()
    add_executable(${name} ${files} ${CMAKE_SOURCE_DIR}/tests/support/test_environment.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    vh_keep_registrations(${name})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE VH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    include(GoogleTest)
    # One variable only: the discovery passes a list's items as separate arguments. The rest of the tests'
    # surroundings is set by tests/support/test_environment.cpp.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")
endfunction()

# A static library over the sources of some folders. A folder that has no sources yet still gives a library.
function(vh_library name)
    vh_sources(files ${ARGN})
    if(NOT files)
        set(files ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
        file(WRITE ${files} "// ${name} has no sources yet.\n")
    endif()
    add_library(${name} STATIC ${files})
endfunction()
