# Bakes assets/art/<page>/*.svg into ${VH_BAKED_ART_DIR}. One command per page, so touching one SVG re-bakes only
# its page; a page gains or loses sources through the CONFIGURE_DEPENDS glob.
#
# Folders named <group>_<anything>, for a group in VH_ART_GROUPS, bake together into one page named <group>: shared
# sheets, so sprites of every folder in it draw in one batch, with transparent borders trimmed. Touching one of their
# SVGs re-bakes the group. The figure parts (cast_<rig>) are such a group: a school of mixed figures then costs a
# draw call or two instead of one per figure.
set(VH_BAKED_ART_DIR ${CMAKE_BINARY_DIR}/assets/atlas CACHE INTERNAL "where the baked atlas pages go")
set(VH_ART_GROUPS cast)

set(vh_art_outputs)

# A page's subfolders bake into the page itself (assets/art/effects/battle/*.svg is on the effects page), so a page
# can sort its sources by topic; sprite names stay unique across the whole page.
#
# One command baking `page` from the folders `dirs`; extra arguments go to the baker.
function(vh_bake_art_page page dirs)
    set(sources)
    set(arguments)
    foreach(dir IN LISTS dirs)
        file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.svg)
        list(APPEND sources ${dir_sources})
        list(APPEND arguments --source ${dir})
    endforeach()
    # Only the first sheet's pictures are named: a group that outgrows one sheet writes more beside them, and the
    # loader finds them through the manifest.
    set(outputs ${VH_BAKED_ART_DIR}/${page}.json)
    foreach(density 1 2)
        list(APPEND outputs ${VH_BAKED_ART_DIR}/${page}@${density}x.png)
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND varnhold-bake --page ${page} ${arguments} ${ARGN} --out ${VH_BAKED_ART_DIR}
        DEPENDS varnhold-bake ${sources}
        COMMENT "Baking the ${page} atlas"
        VERBATIM)
    set(vh_art_outputs ${vh_art_outputs} ${outputs} PARENT_SCOPE)
endfunction()

file(GLOB vh_art_pages LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
foreach(group IN LISTS VH_ART_GROUPS)
    set(vh_art_group_${group})
endforeach()
foreach(page_dir IN LISTS vh_art_pages)
    if(NOT IS_DIRECTORY ${page_dir})
        continue()
    endif()
    get_filename_component(page ${page_dir} NAME)
    set(grouped FALSE)
    foreach(group IN LISTS VH_ART_GROUPS)
        if(page MATCHES "^${group}_")
            list(APPEND vh_art_group_${group} ${page_dir})
            set(grouped TRUE)
        endif()
    endforeach()
    if(NOT grouped)
        set(page_dirs ${page_dir})
        file(GLOB page_subdirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${page_dir}/*)
        foreach(subdir IN LISTS page_subdirs)
            if(IS_DIRECTORY ${subdir})
                list(APPEND page_dirs ${subdir})
            endif()
        endforeach()
        vh_bake_art_page(${page} "${page_dirs}")
    endif()
endforeach()
foreach(group IN LISTS VH_ART_GROUPS)
    if(vh_art_group_${group})
        vh_bake_art_page(${group} "${vh_art_group_${group}}" --trim)
    endif()
endforeach()
add_custom_target(art ALL DEPENDS ${vh_art_outputs})
