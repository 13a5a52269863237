# Writes the map the layering test reads: every target of this tree, its sources, and the targets whose
# headers its sources may include. Included last, once every target is defined.
#
# A target may include its own headers and those of each target of ours it links, together with what that
# one passes on through PUBLIC and INTERFACE links, as the compiler sees them: what a linked library links
# PRIVATE (`$<LINK_ONLY:...>`) reaches the link line but not the include path.

# Appends to `out` every target defined in `dir` and its sub-folders.
function(tavrix_targets_in dir out)
    set(found ${${out}})
    get_property(defined_here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND found ${defined_here})
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        tavrix_targets_in(${subdir} found)
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Appends to `out` the target and every target of ours that its usage requirements pass on.
function(tavrix_usage_closure target out)
    set(seen ${${out}})
    if(target IN_LIST seen)
        return()
    endif()
    list(APPEND seen ${target})
    get_target_property(passed_on ${target} INTERFACE_LINK_LIBRARIES)
    tavrix_usage_closures("${passed_on}" seen)
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Appends to `out` the usage closure of each target of ours among `libraries`.
function(tavrix_usage_closures libraries out)
    set(seen ${${out}})
    foreach(library IN LISTS libraries)
        if(TARGET "${library}" AND library IN_LIST TAVRIX_OWN_TARGETS)
            tavrix_usage_closure(${library} seen)
        endif()
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(TAVRIX_OWN_TARGETS)
tavrix_targets_in(${PROJECT_SOURCE_DIR} TAVRIX_OWN_TARGETS)
list(FILTER TAVRIX_OWN_TARGETS EXCLUDE REGEX "_autogen(_timestamp_deps)?$")

set(tavrix_layer_map "")
foreach(target IN LISTS TAVRIX_OWN_TARGETS)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
        continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(files)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE file)
        list(APPEND files ${file})
    endforeach()
    set(visible)
    tavrix_usage_closure(${target} visible)
    get_target_property(linked ${target} LINK_LIBRARIES)
    tavrix_usage_closures("${linked}" visible)
    # Headers generated into a folder that a target hands on belong to that target.
    get_target_property(include_dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    set(generated_dirs)
    foreach(include_dir IN LISTS include_dirs)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${include_dir}" NORMALIZE in_build_tree)
        if(in_build_tree)
            list(APPEND generated_dirs ${include_dir})
        endif()
    endforeach()
    string(APPEND tavrix_layer_map
        "list(APPEND TARGETS ${target})\n"
        "set(${target}_SOURCES \"${files}\")\n"
        "set(${target}_VISIBLE \"${visible}\")\n"
        "set(${target}_GENERATED_DIRS \"${generated_dirs}\")\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/layer_map.cmake
    "# Written by cmake/LayerMap.cmake: the targets of this tree for the layering test.\n"
    "set(SOURCE_ROOT \"${PROJECT_SOURCE_DIR}\")\n"
    "set(BUILD_ROOT \"${PROJECT_BINARY_DIR}\")\n"
    "set(TARGETS)\n"
    "${tavrix_layer_map}")
