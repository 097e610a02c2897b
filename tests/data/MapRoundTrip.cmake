# Loads a sample world with brakkenfold-mapcheck, saves it as the game saves, and compares the
# saved files with the shipped ones byte for byte.
# Usage: cmake -DMAPCHECK=... -DMAPS=... -DWORLD=... -DOUT=... -P MapRoundTrip.cmake
foreach(part territory heroes)
    set(${part}_in ${MAPS}/${WORLD}-${part}.txt)
    set(${part}_out ${OUT}/${WORLD}-${part}.saved.txt)
endforeach()
execute_process(
    COMMAND ${MAPCHECK} --territory ${territory_in} --heroes ${heroes_in}
        --write-territory ${territory_out} --write-heroes ${heroes_out}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "brakkenfold-mapcheck exited with ${status}")
endif()
foreach(part territory heroes)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${${part}_in} ${${part}_out}
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${WORLD}-${part}.txt is not what the game saves after loading it")
    endif()
endforeach()
