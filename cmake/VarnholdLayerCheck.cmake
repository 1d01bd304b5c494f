# Run as a script: fails when a file under DIRS includes a header of a layer that LAYER may not read. The known layers
# are LAYERS; those LAYER may read are ALLOWED. Headers of other roots (libraries, the tests' support) are not layers.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" layers "${LAYERS}")
string(REPLACE "," ";" dirs "${DIRS}")

set(faults)
foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE files ${dir}/*.h ${dir}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][A-Za-z_]+/")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "[\"<]([A-Za-z_]+)/" ignored "${line}")
            set(top ${CMAKE_MATCH_1})
            if(top IN_LIST layers AND NOT top IN_LIST allowed)
                string(STRIP "${line}" line)
                list(APPEND faults "${file}: ${line} reaches ${top}, which ${LAYER} may not read")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "upward include in ${LAYER} (it may read ${ALLOWED}):\n  ${text}")
endif()
file(TOUCH ${STAMP})
