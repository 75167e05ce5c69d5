# Renders the scores in assets/audio/music and the recipes in assets/audio/effects. The sound font's MIT licence lets
# what is rendered with it be shipped under the game's own.

find_file(FLUID_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(render_music ${CMAKE_CURRENT_LIST_DIR}/render_music.sh)
set(render_effects ${CMAKE_CURRENT_LIST_DIR}/render_effects.sh)
file(MAKE_DIRECTORY ${ASSETS_DIR}/audio/music ${ASSETS_DIR}/audio/effects ${GENERATED_DIR}/audio)

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/music/*.abc)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(output ${ASSETS_DIR}/audio/music/${name}.ogg)
    add_custom_command(OUTPUT ${output} COMMAND sh ${render_music} ${score} ${FLUID_SOUND_FONT} ${output}
        DEPENDS ${score} ${render_music} COMMENT "Rendering music/${name}" VERBATIM)
    list(APPEND sound_files ${output})
endforeach()

# A file of recipes makes many effects, so a stamp stands for them.
file(GLOB recipe_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/effects/*.sh)
foreach(recipes IN LISTS recipe_files)
    cmake_path(GET recipes STEM name)
    set(stamp ${GENERATED_DIR}/audio/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND sh ${render_effects} ${recipes} ${FLUID_SOUND_FONT} ${ASSETS_DIR}/audio/effects
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${recipes} ${render_effects} COMMENT "Rendering effects/${name}" VERBATIM)
    list(APPEND sound_files ${stamp})
endforeach()

# The font's licence asks that its notice go wherever its samples go.
find_file(FLUID_SOUND_FONT_COPYRIGHT copyright PATHS /usr/share/doc/fluid-soundfont-gm NO_DEFAULT_PATH REQUIRED)
set(notice ${ASSETS_DIR}/audio/licences/fluid-soundfont-gm.txt)
add_custom_command(OUTPUT ${notice} DEPENDS ${FLUID_SOUND_FONT_COPYRIGHT}
    COMMAND ${CMAKE_COMMAND} -E copy ${FLUID_SOUND_FONT_COPYRIGHT} ${notice} VERBATIM)

add_custom_target(sounds DEPENDS ${sound_files} ${notice})
