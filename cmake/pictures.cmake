# Renders assets/art/<folder>/<name>.svg and declares it as art::<folder>::<name> in "art/<folder>.h", so that a
# misspelt picture does not compile. A first line of <!-- variants: blue green --> makes <name>_blue and <name>_green.

set(render_picture ${CMAKE_CURRENT_LIST_DIR}/render_picture.sh)

macro(add_picture name hue)
    set(output ${ASSETS_DIR}/art/${folder}/${name}.png)
    add_custom_command(OUTPUT ${output} COMMAND sh ${render_picture} ${drawing} ${output} ${hue}
        DEPENDS ${drawing} ${render_picture} COMMENT "Rendering ${folder}/${name}" VERBATIM)
    list(APPEND picture_files ${output})
    string(APPEND declarations "inline constexpr Picture ${name}{\"${folder}/${name}\"};\n")
endmacro()

file(GLOB art_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/art/*)
foreach(folder IN LISTS art_folders)
    set(declarations "")
    # Ninja makes the folders of outputs, Make does not.
    file(MAKE_DIRECTORY ${ASSETS_DIR}/art/${folder})
    file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/${folder}/*.svg)
    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM stem)
        file(STRINGS ${drawing} first_line LIMIT_COUNT 1)
        if(first_line MATCHES "<!-- variants: ([a-z ]+) -->")
            string(REPLACE " " ";" hues ${CMAKE_MATCH_1})
            foreach(hue IN LISTS hues)
                add_picture(${stem}_${hue} ${hue})
            endforeach()
        else()
            add_picture(${stem} blue)
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${GENERATED_DIR}/art/${folder}.h @ONLY CONTENT [[
#pragma once

#include "engine/core/picture.h"

namespace brinkfall::art::@folder@ {
@declarations@}
]])
endforeach()

add_custom_target(pictures DEPENDS ${picture_files})
