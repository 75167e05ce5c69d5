find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
# For what SDL does not hear of: the window's being destroyed, or the display's going away.
find_package(X11 REQUIRED)
# To hear ALSA's complaints, which it would print on the terminal.
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(Notify REQUIRED IMPORTED_TARGET libnotify)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

# Sets `sources` to every source file under the given folders.
macro(find_sources)
    set(patterns ${ARGN})
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
endmacro()

# Precompiles the headers that nearly every file of `target` includes, and any further ones given.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <functional> <map> <memory> <optional> <span>
        <string> <vector> <engine/core/log.h> <engine/scene/stage.h> <engine/ui/button.h> <engine/ui/confetti.h>
        <engine/ui/image.h> <engine/ui/label.h> <platform/preferences.h> ${ARGN})
    # What ccache needs to work with them.
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess> "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endfunction()
