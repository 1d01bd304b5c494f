# The libraries' layers. A library's files include headers of its own folder and of the layers below it, never of
# one above: the engine and the rules stand alone on base, and inside the rules core <- balance <- school_model, with
# battle on them. The check runs before a library compiles, so an upward include fails the build, naming the file
# and the include. Link order alone would miss a header-only include, such as an enumeration.
set(VH_LAYERS base engine core balance school_model battle presentation characters school_client school_screens app)
set(VH_LAYER_BELOW_base "")
set(VH_LAYER_BELOW_engine base)
set(VH_LAYER_BELOW_core base)
set(VH_LAYER_BELOW_balance base core)
set(VH_LAYER_BELOW_school_model base core balance)
set(VH_LAYER_BELOW_battle base core balance school_model)
set(VH_LAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VarnholdLayerCheck.cmake)

# Checks the files under the folders against the layer's rule before the target builds.
function(vh_layer_check target layer)
    if(NOT DEFINED VH_LAYER_BELOW_${layer})
        message(FATAL_ERROR "${layer} is not one of the layers")
    endif()
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    # Lists travel as commas: a semicolon would split the argument.
    string(REPLACE ";" "," allowed "${layer};${VH_LAYER_BELOW_${layer}}")
    string(REPLACE ";" "," layers "${VH_LAYERS}")
    string(REPLACE ";" "," dirs "${ARGN}")
    set(stamp ${CMAKE_BINARY_DIR}/layers/${target}.checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DALLOWED=${allowed} -DLAYERS=${layers} -DDIRS=${dirs}
                -DSTAMP=${stamp} -P ${VH_LAYER_SCRIPT}
        DEPENDS ${files} ${VH_LAYER_SCRIPT}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
endfunction()

# A library of one layer, checked over its own folder.
function(vh_layer name)
    vh_layer_check(${name} ${name} ${CMAKE_SOURCE_DIR}/src/${name})
endfunction()
