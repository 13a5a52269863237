# Fails when lupdate over the tree would leave a text of a catalogue untranslated or vanished: a new text
# without its translation, or a translation whose text the sources no longer have.
#
# Script mode: cmake -DLUPDATE=<lupdate> -DSOURCE_LIST=<lst file> -DOPTIONS=<options> -DTS_FILES=<files>
#              -DWORK_DIR=<folder> -P CheckTranslations.cmake

set(problems "")
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(catalogue IN LISTS TS_FILES)
    get_filename_component(name ${catalogue} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${catalogue} ${copy})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCE_LIST} -ts ${copy}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        string(APPEND problems "lupdate failed on ${name}:\n${output}\n")
        continue()
    endif()
    # lupdate warns, naming the file and line, about a text it cannot place, such as tr() outside a class
    # that declares its context.
    string(REGEX MATCHALL "[^\n]+:[0-9]+: [^\n]*" warnings "${output}")
    foreach(warning IN LISTS warnings)
        string(APPEND problems "${name}: ${warning}\n")
    endforeach()
    file(READ ${copy} content)
    # One list item per message; semicolons of the texts are taken out first so they do not split it.
    string(REPLACE ";" "," content "${content}")
    string(REPLACE "<message" ";<message" entries "${content}")
    foreach(entry IN LISTS entries)
        if(entry MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
            set(state ${CMAKE_MATCH_1})
            string(REGEX MATCH "<source>[^<]*</source>" text "${entry}")
            string(APPEND problems "${name}: ${state}: ${text}\n")
        endif()
    endforeach()
endforeach()
if(problems)
    message(FATAL_ERROR "${problems}The catalogue is not up to date: run `cmake --build --preset default "
                        "--target update_translations` and translate the texts it marks unfinished (see README).")
endif()
