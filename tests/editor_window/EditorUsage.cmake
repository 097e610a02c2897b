# brakkenfold-editor with arguments it does not take: exit code 2 and a word on standard error,
# before any window opens.
foreach(arguments "--no-such-option" "t.txt;h.txt;extra")
    execute_process(COMMAND "${EDITOR}" ${arguments} RESULT_VARIABLE result
                    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(NOT result EQUAL 2)
        message(FATAL_ERROR "brakkenfold-editor ${arguments}: exit ${result}, not 2")
    endif()
    if(err STREQUAL "")
        message(FATAL_ERROR "brakkenfold-editor ${arguments}: nothing on standard error")
    endif()
endforeach()
