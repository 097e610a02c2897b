# Fails when the program's symbols name the game's window class.
execute_process(COMMAND nm -C "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${PROGRAM}: ${result}")
endif()
string(REGEX MATCH "[^\n]*TForm1[^\n]*" found "${symbols}")
if(found)
    message(FATAL_ERROR "${PROGRAM} links the game's window: ${found}")
endif()
