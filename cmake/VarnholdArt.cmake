# Bakes assets/art/<page>/*.svg into ${VH_BAKED_ART_DIR}. One command per page, so touching one SVG re-bakes only
# its page; a page gains or loses sources through the CONFIGURE_DEPENDS glob.
set(VH_BAKED_ART_DIR ${CMAKE_BINARY_DIR}/assets/atlas CACHE INTERNAL "where the baked atlas pages go")

set(vh_art_outputs)
file(GLOB vh_art_pages LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
foreach(page_dir IN LISTS vh_art_pages)
    if(NOT IS_DIRECTORY ${page_dir})
        continue()
    endif()
    get_filename_component(page ${page_dir} NAME)
    file(GLOB page_sources CONFIGURE_DEPENDS ${page_dir}/*.svg)
    set(page_outputs ${VH_BAKED_ART_DIR}/${page}.json)
    foreach(density 1 2)
        foreach(variant "" "_grey" "_silhouette")
            list(APPEND page_outputs ${VH_BAKED_ART_DIR}/${page}@${density}x${variant}.png)
        endforeach()
    endforeach()
    add_custom_command(
        OUTPUT ${page_outputs}
        COMMAND varnhold-bake --page ${page} --source ${page_dir} --out ${VH_BAKED_ART_DIR}
        DEPENDS varnhold-bake ${page_sources}
        COMMENT "Baking the ${page} atlas"
        VERBATIM)
    list(APPEND vh_art_outputs ${page_outputs})
endforeach()
add_custom_target(art ALL DEPENDS ${vh_art_outputs})
