# Installs the build into a scratch prefix and checks that everything lands where the game and
# the desktop look for it.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(path
        games/brakkenfold
        bin/brakkenfold-mapcheck
        bin/brakkenfold-editor
        share/brakkenfold/texture1.bmp
        share/brakkenfold/krestik.bmp
        share/brakkenfold/menu_t3.txt
        share/brakkenfold/sounds/step_sound.wav
        share/brakkenfold/soundtracks/gop-mochim.wav
        share/brakkenfold/maps/yard-territory.txt
        share/brakkenfold/maps/town-heroes.txt
        share/brakkenfold/translations/brakkenfold_en.qm
        share/brakkenfold/translations/brakkenfold_ru.qm
        share/applications/brakkenfold.desktop
        share/metainfo/io.github.brakkenfold.metainfo.xml
        share/icons/hicolor/128x128/apps/brakkenfold.png
        share/icons/hicolor/48x48/apps/brakkenfold.png
        share/icons/hicolor/scalable/apps/brakkenfold.svg
        share/applications/brakkenfold-editor.desktop
        share/metainfo/io.github.brakkenfold.editor.metainfo.xml
        share/icons/hicolor/128x128/apps/brakkenfold-editor.png
        share/icons/hicolor/48x48/apps/brakkenfold-editor.png
        share/icons/hicolor/scalable/apps/brakkenfold-editor.svg)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
execute_process(COMMAND "${PREFIX}/bin/brakkenfold-mapcheck"
                        --territory "${PREFIX}/share/brakkenfold/maps/town-territory.txt"
                        --heroes "${PREFIX}/share/brakkenfold/maps/town-heroes.txt"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed checker rejects the installed town: ${result}")
endif()
# The installed game finds its English beside the data.
execute_process(COMMAND "${PREFIX}/games/brakkenfold" --lang en --help
                OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT help MATCHES "\"Load map\"")
    message(FATAL_ERROR "the installed game speaks no English: ${result} ${help}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
