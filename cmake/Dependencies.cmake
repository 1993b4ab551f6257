# The system libraries, as imported targets. scripts/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(GIF REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(WEBSOCKETS REQUIRED IMPORTED_TARGET libwebsockets)
pkg_check_modules(XXHASH REQUIRED IMPORTED_TARGET libxxhash)

# Only the libraries are taken from pkg-config: SDL2_mixer's flags define macros that would spoil the precompiled header.
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_mixer)
add_library(SDL INTERFACE)
target_include_directories(SDL SYSTEM INTERFACE ${SDL_INCLUDE_DIRS})
target_link_libraries(SDL INTERFACE ${SDL_LINK_LIBRARIES})

if(BRENOVA_DEVELOPMENT)
    find_package(GTest REQUIRED)

    # CMake finds JNI only through JAVA_HOME.
    find_package(Java REQUIRED COMPONENTS Development)
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
    find_package(JNI REQUIRED COMPONENTS JVM)
endif()
