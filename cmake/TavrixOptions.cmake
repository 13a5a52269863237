# Compiles go through ccache when it is installed.
option(TAVRIX_CCACHE "Compile through ccache when it is installed" ON)
find_program(TAVRIX_CCACHE_PROGRAM ccache)
if(TAVRIX_CCACHE AND TAVRIX_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TAVRIX_CCACHE_PROGRAM})
endif()

# Links go through lld when it is installed (the install script installs it): linking the programs and the
# test programs with their debug information is most of an incremental build, and lld links several times
# faster than the default linker.
option(TAVRIX_LLD "Link with lld when it is installed" ON)
if(TAVRIX_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=lld" TAVRIX_HAVE_LLD)
    if(TAVRIX_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# One interface target carries the language level, warnings and Qt strictness for every target.
add_library(tavrix_options INTERFACE)
target_compile_features(tavrix_options INTERFACE cxx_std_20)
target_compile_options(tavrix_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(tavrix_options INTERFACE
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_NO_URL_CAST_FROM_STRING
    QT_STRICT_ITERATORS
)
# The presets that CI builds turn warnings into errors: the tree builds without any.
option(TAVRIX_WERROR "Treat compiler warnings as errors" OFF)
if(TAVRIX_WERROR)
    target_compile_options(tavrix_options INTERFACE -Werror)
endif()
target_include_directories(tavrix_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# A unity build (the check, sanitizer and fuzz presets, which are built whole and never incrementally)
# compiles a target's sources a batch at a time; GCC then takes a test's fixture in its file's anonymous
# namespace for one declared in a header.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tavrix_options INTERFACE -Wno-subobject-linkage)
endif()

# GCC's "undefined" group leaves out a floating value cast to an integer type that cannot hold it.
if(TAVRIX_SANITIZE)
    target_compile_options(tavrix_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(tavrix_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

option(TAVRIX_TSAN "Build with ThreadSanitizer (the worker tests; suppressions in tests/tsan.supp)" OFF)
if(TAVRIX_TSAN)
    if(TAVRIX_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer: turn one of them off")
    endif()
    target_compile_options(tavrix_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(tavrix_options INTERFACE -fsanitize=thread)
endif()

# The program version, compiled in from the project version.
configure_file(${PROJECT_SOURCE_DIR}/cmake/ProgramVersion.h.in ${PROJECT_BINARY_DIR}/generated/ProgramVersion.h @ONLY)

# A static library per folder, linked to the shared options.
function(tavrix_add_library name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC tavrix_options)
endfunction()
