# Installs the build into a scratch prefix and checks what a desktop needs from it: both programs, and for
# each a desktop entry, an icon and AppStream metainfo that the freedesktop validators accept.
#
# Script mode: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -DIDS=<application ids>
#              -DDESKTOP_FILE_VALIDATE=<tool> -DAPPSTREAMCLI=<tool> -P CheckInstall.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${status}):\n${output}")
    endif()
endfunction()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "${tool} is not installed: scripts/install-deps.sh installs it")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

foreach(program TavrixTst Orvena)
    if(NOT EXISTS ${PREFIX}/bin/${program})
        message(FATAL_ERROR "${program} is not installed in ${PREFIX}/bin")
    endif()
endforeach()
foreach(id IN LISTS IDS)
    set(icon ${PREFIX}/share/icons/hicolor/scalable/apps/${id}.svg)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "The icon ${icon} is not installed")
    endif()
    run(${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${id}.desktop)
    run(${APPSTREAMCLI} validate --no-net ${PREFIX}/share/metainfo/${id}.metainfo.xml)
endforeach()
