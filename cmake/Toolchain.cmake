if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Use clang-19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-adds would make a replay depend on the processor.
add_compile_options(-pthread -ffp-contract=off -fno-math-errno -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 uses a deprecated function of its own in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY GLM_FORCE_LEFT_HANDED)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The game and the programs that play it are optimised across files, which is the same arithmetic in fewer calls: the
# objects carry bitcode beside their machine code, and the tests link the machine code as quickly as before.
option(TAVRIN_LTO "Optimise the game's programs across files" OFF)
if(TAVRIN_LTO)
    add_compile_options(-flto=thin -ffat-lto-objects)
endif()

function(optimise_across_files target)
    if(TAVRIN_LTO)
        # The cache keeps a relink after a small change short.
        target_link_options(${target} PRIVATE -fuse-ld=lld -flto=thin -Wl,--fat-lto-objects -Wl,--thinlto-jobs=4
                            -Wl,--thinlto-cache-dir=${PROJECT_BINARY_DIR}/lto-cache
                            -Wl,--thinlto-cache-policy=cache_size_bytes=2g:prune_after=72h)
    endif()
endfunction()

# Archives that only point at their objects are much quicker to write.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# A target that only compiles a precompiled header, for others to reuse.
function(add_shared_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <functional> <limits> <map> <memory> <mutex>
    <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_shared_header(common_header ${COMMON_HEADERS})

# For the layers above the scene model, where parsing it would be half the cost of a file.
set(SCENE_HEADERS ${COMMON_HEADERS} <engine/scene/Container.h> <engine/scene/Resources.h>)
add_shared_header(scene_header ${SCENE_HEADERS})
