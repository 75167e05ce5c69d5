# Renders assets/art/<folder>/<name>.svg and declares it as art::<folder>::<name> in "art/<folder>.h", so that a
# misspelt picture does not compile. A first line of <!-- variants: blue green --> makes <name>_blue and <name>_green.
# A frame's inner edge is drawn once, as <rect id="inside" x="" y="" width="" height=""/> in whole pixels, and declared
# as <name>_inside: how far in it lies from each edge of a <svg width="" height=""> in whole pixels.

set(render_picture ${CMAKE_CURRENT_LIST_DIR}/render_picture.sh)

macro(add_picture name hue)
    set(output ${ASSETS_DIR}/art/${folder}/${name}.png)
    add_custom_command(OUTPUT ${output} COMMAND sh ${render_picture} ${drawing} ${output} ${hue}
        DEPENDS ${drawing} ${render_picture} COMMENT "Rendering ${folder}/${name}" VERBATIM)
    list(APPEND picture_files ${output})
    string(APPEND declarations "inline constexpr Picture ${name}{\"${folder}/${name}\"};\n")
    if(inside)
        string(APPEND declarations "inline constexpr Margins ${name}_inside{${inside}};\n")
    endif()
endmacro()

# Sets `inside` to the drawing's margins inside its frame, left, top, right and bottom, or to nothing.
function(measure_inside drawing)
    file(READ ${drawing} svg)
    set(number "\"([0-9]+)\"")
    if(NOT svg MATCHES "<rect id=\"inside\" x=${number} y=${number} width=${number} height=${number}")
        set(inside "" PARENT_SCOPE)
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${drawing})
    set(left ${CMAKE_MATCH_1})
    set(top ${CMAKE_MATCH_2})
    math(EXPR right "${CMAKE_MATCH_1} + ${CMAKE_MATCH_3}")
    math(EXPR bottom "${CMAKE_MATCH_2} + ${CMAKE_MATCH_4}")
    if(NOT svg MATCHES "<svg [^>]*width=${number} height=${number}")
        message(FATAL_ERROR "${drawing} has an inside but no whole width and height")
    endif()
    math(EXPR right "${CMAKE_MATCH_1} - ${right}")
    math(EXPR bottom "${CMAKE_MATCH_2} - ${bottom}")
    set(inside "${left}, ${top}, ${right}, ${bottom}" PARENT_SCOPE)
endfunction()

file(GLOB art_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/art/*)
foreach(folder IN LISTS art_folders)
    set(declarations "")
    # Ninja makes the folders of outputs, Make does not.
    file(MAKE_DIRECTORY ${ASSETS_DIR}/art/${folder})
    file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/${folder}/*.svg)
    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM stem)
        file(STRINGS ${drawing} first_line LIMIT_COUNT 1)
        measure_inside(${drawing})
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
