# How a folder becomes a target. Sources are found by folder, so adding a file needs no edit here.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
set(BRENOVA_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${BRENOVA_PRECOMPILED})

# Gives `target` every source below `folder` but a main.cpp, and the precompiled header of the target `precompiled_from`.
function(brenova_sources target folder precompiled_from)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM ${precompiled_from})
endfunction()

# brenova_library(<target> <folder> [PUBLIC <libraries>] [PRIVATE <libraries>])
function(brenova_library target folder)
    add_library(${target} STATIC)
    brenova_sources(${target} ${folder} precompiled)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt ${ARGN})
endfunction()

# brenova_program(<target> <main source> <libraries>)
function(brenova_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE fmt::fmt ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
