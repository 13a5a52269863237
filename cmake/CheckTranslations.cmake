# Fails when lupdate over the tree would leave a text of a catalogue untranslated or vanished: a new text
# without its translation, or a translation whose text the sources no longer have.
#
# Script mode: cmake -DLUPDATE=<lupdate> -DSOURCE_LIST=<lst file> -DOPTIONS=<options> -DTS_FILES=<files>
#              -DWORK_DIR=<folder> -P CheckTranslations.cmake

set(failed FALSE)
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(catalogue IN LISTS TS_FILES)
    get_filename_component(name ${catalogue} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${catalogue} ${copy})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCE_LIST} -ts ${copy}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(SEVERE_ERROR "lupdate failed on ${name}:\n${output}")
        set(failed TRUE)
        continue()
    endif()
    # lupdate warns about a text it cannot place, such as tr() outside a class that declares its context.
    string(REGEX MATCHALL "[^\n]*: [^\n]*(without context|lacks Q_OBJECT|unknown namespace)[^\n]*" warnings "${output}")
    foreach(warning IN LISTS warnings)
        message(SEVERE_ERROR "${name}: ${warning}")
        set(failed TRUE)
    endforeach()
    file(READ ${copy} content)
    # One list item per message; semicolons of the texts are taken out first so they do not split it.
    string(REPLACE ";" "," content "${content}")
    string(REPLACE "<message" ";<message" entries "${content}")
    foreach(entry IN LISTS entries)
        if(entry MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
            set(state ${CMAKE_MATCH_1})
            string(REGEX MATCH "<source>[^<]*</source>" text "${entry}")
            message(SEVERE_ERROR "${name}: ${state}: ${text}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "The catalogue is not up to date: run `cmake --build --preset default --target "
                        "update_translations` and translate the texts it marks unfinished (see README).")
endif()
