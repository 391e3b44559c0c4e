# Compiler, linker and cache settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# No fused multiply-add: the same seed must give the same run on every machine.
add_compile_options(-ffp-contract=off -pipe -Wall -Wextra -Werror)
# Parameter structs leave fields out on purpose.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 raises these falsely inside the standard library once it optimises.
add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-free-nonheap-object -Wno-nonnull)
# No forked linker: its child can still hold a fresh program open when the build runs it ("Text file busy").
add_link_options(-fuse-ld=mold -Wl,--no-fork)
# Debug sections are three quarters of every program; compressed, a whole build fits on a small disk.
add_compile_options(-gz)
add_link_options(-Wl,--compress-debug-sections=zlib)

# Thin archives only list their objects, so a one-file change copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# With paths relative to the source root, all checkouts on a machine share one cache.
# The inode cache spares hashing the precompiled header, some 100 MB, for every file.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
