# The English catalogue is kept up to date from every source file of both programs: lupdate reads the files
# of every library the programs link, not only the programs' own main.cpp.

# Appends to the list `out` the absolute paths of the sources of `target` and of every target of this tree
# that it links, directly or through other targets.
function(tavrix_collect_sources target out)
    get_property(visited GLOBAL PROPERTY TAVRIX_VISITED_TARGETS)
    if(target IN_LIST visited OR NOT TARGET ${target})
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY TAVRIX_VISITED_TARGETS ${target})
    get_target_property(aliased ${target} ALIASED_TARGET)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${dir}" ours)
    if(aliased OR imported OR NOT ours)
        return()
    endif()
    set(files ${${out}})
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE file)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${file} generated)
        if(NOT generated AND file MATCHES "\\.(cpp|h)$")
            list(APPEND files ${file})
        endif()
    endforeach()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    foreach(library IN LISTS libraries)
        tavrix_collect_sources(${library} files)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

set_property(GLOBAL PROPERTY TAVRIX_VISITED_TARGETS)
set(tavrix_translated_sources)
tavrix_collect_sources(TavrixTst tavrix_translated_sources)
tavrix_collect_sources(Orvena tavrix_translated_sources)
list(REMOVE_DUPLICATES tavrix_translated_sources)
list(SORT tavrix_translated_sources)

# Locations are left out so that a moved line does not change the catalogue.
set(TAVRIX_LUPDATE_OPTIONS -locations none)

# `cmake --build --preset default --target update_translations` updates translations/*.ts.
qt_add_lupdate(TavrixTst
    TS_FILES ${TAVRIX_TRANSLATION_FILES}
    SOURCES ${tavrix_translated_sources}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
    OPTIONS ${TAVRIX_LUPDATE_OPTIONS})

# The same file list for the test that runs lupdate over a copy of the catalogue.
list(JOIN tavrix_translated_sources "\n" tavrix_sources_lines)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/translated_sources.lst
    CONTENT "-I${PROJECT_SOURCE_DIR}\n${tavrix_sources_lines}\n")
