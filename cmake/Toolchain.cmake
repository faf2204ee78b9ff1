set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Werror)
# GCC 12 reports a false overlap inside std::string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Clang, which builds the fuzzers, takes rapidjson's iterator comparisons for ambiguous under C++20.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-ambiguous-reversed-operator>)
# Some motions depend on single-precision rounding, so no operation may be fused.
add_compile_options(-ffp-contract=off)

if(KESTRIX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(KESTRIX_SANITIZERS)
    add_compile_options(-fsanitize=${KESTRIX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The instrumentation makes GCC see uninitialised reads in the standard library that are not there.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=${KESTRIX_SANITIZERS})
    # Clang's checker sees rapidjson add to a null pointer in its stack; that report alone is suppressed by the fuzz
    # script, so it must be recoverable.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fsanitize-recover=pointer-overflow>)
endif()

# Sets `result` to every C++ source below the current folder.
function(kestrix_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
