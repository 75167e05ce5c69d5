# The fonts, shaders and pages travel with the game, so that it does not depend on where a system keeps them.

function(copy_asset source destination)
    add_custom_command(OUTPUT ${ASSETS_DIR}/${destination} DEPENDS ${source}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSETS_DIR}/${destination} VERBATIM)
    set(copied_assets ${copied_assets} ${ASSETS_DIR}/${destination} PARENT_SCOPE)
endfunction()

foreach(font LeagueSpartan-Black.otf LeagueSpartan-Bold.otf Lato-Bold.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/lato REQUIRED)
    copy_asset(${FONT_${font}} fonts/${font})
endforeach()

# The fonts keep their own licence, which asks that its text and their copyright go wherever they go. A folder of
# their own keeps them out of the fonts that the game loads.
foreach(package lato league-spartan)
    find_file(FONT_COPYRIGHT_${package} copyright PATHS /usr/share/doc/fonts-${package} NO_DEFAULT_PATH REQUIRED)
    copy_asset(${FONT_COPYRIGHT_${package}} fonts/licences/${package}.txt)
endforeach()

file(GLOB texts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
    ${PROJECT_SOURCE_DIR}/assets/shaders/* ${PROJECT_SOURCE_DIR}/assets/pages/*)
foreach(text IN LISTS texts)
    copy_asset(${PROJECT_SOURCE_DIR}/assets/${text} ${text})
endforeach()

add_custom_target(fonts DEPENDS ${copied_assets})
