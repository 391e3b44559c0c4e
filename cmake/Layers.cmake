# Turns folders into targets, so that adding a source file or a test never means editing a build file.

enable_testing()

# The sanitizer builds link the layers as shared libraries: instrumented, each layer is some hundred megabytes, and
# forty test programs holding a copy of every layer they use would not fit on a small disk.
option(VEXEL_SHARED_LAYERS "Link the layers as shared libraries" OFF)
if(VEXEL_SHARED_LAYERS)
    # The presets that turn this on compile everything with -fPIC, so that one precompiled header serves all.
    set(VEXEL_LAYER_KIND SHARED)
else()
    set(VEXEL_LAYER_KIND STATIC)
endif()

set(VEXEL_STANDARD_HEADERS
    <algorithm> <array> <atomic> <cassert> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <limits> <map> <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <tuple>
    <unordered_map> <unordered_set> <utility> <variant> <vector>)

# How long one test program (or one part of a slow one) may run. The sanitizer builds run the drive tests several
# times slower than the release build, and a machine busy with other work slower still: a time-out there says nothing
# about the game.
set(VEXEL_TEST_TIMEOUT 2400)

include_directories(src tools)

# Empty libraries own the precompiled headers that every other target reuses, each in two kinds: one for the code and
# one, with the test framework, for the tests. vexel_pch holds the standard headers; a family adds the game's own
# headers that nearly every file of some layers reads, so that they are parsed once: "protocols" the records of every
# server operation, for the layers that speak to the server, "screens" the game client, its server gateway, the screens'
# kit and the static data, for the layers of the client's screens, "stage" the stage and the player's heroes, and
# "bosses" the stage, the monsters and the bosses' kit. A precompiled header is read as a system header, so its headers
# warn of nothing there, and a file that forgets an include still builds: CI's sanitizer build turns them off
# (VEXEL_PCH), and so sees both.
option(VEXEL_PCH "Precompile the headers that most files read" ON)
set(VEXEL_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${VEXEL_EMPTY_SOURCE} CONTENT "")
# Tests are not worth the optimiser's time.
set(VEXEL_TEST_OPTIONS -O0)
function(_vexel_pch family)
    if(NOT VEXEL_PCH)
        return()
    endif()
    add_library(vexel${family}_pch OBJECT ${VEXEL_EMPTY_SOURCE})
    target_precompile_headers(vexel${family}_pch PRIVATE ${VEXEL_STANDARD_HEADERS} ${ARGN})
    add_library(vexel${family}_test_pch OBJECT ${VEXEL_EMPTY_SOURCE})
    target_precompile_headers(vexel${family}_test_pch PRIVATE ${VEXEL_STANDARD_HEADERS} <gtest/gtest.h> ${ARGN})
    target_link_libraries(vexel${family}_test_pch PRIVATE GTest::gtest)
    target_compile_options(vexel${family}_test_pch PRIVATE ${VEXEL_TEST_OPTIONS})
endfunction()
_vexel_pch("")
_vexel_pch(_protocols [["shared/protocols/Operations.h"]])
_vexel_pch(_screens [["client/services/GameClient.h"]] [["client/ui/framework/ScreenKit.h"]]
           [["client/ui/framework/UIServices.h"]] [["client/foundation/EngineGlobal.h"]]
           [["client/foundation/Localize.h"]] [["client/foundation/Log.h"]] [["client/foundation/ResourcePool.h"]]
           [["engine/tween/Tweens.h"]] [["shared/static_data/StaticDataRepository.h"]]
           [["shared/static_data/GameConstants.h"]])
_vexel_pch(_stage [["client/stage/runtime/Stage.h"]] [["client/stage/heroes/PlayerCharacter.h"]])
_vexel_pch(_bosses [["client/stage/runtime/Stage.h"]] [["client/stage/monsters/Monster.h"]]
           [["client/bosses/kit/BossStrategy.h"]] [["client/bosses/kit/Bodies.h"]] [["client/bosses/kit/Directions.h"]])

# vexel_reuse_pch(<target> <pch>) makes the target read the precompiled headers of vexel<pch>, such as _screens_pch.
function(vexel_reuse_pch target pch)
    if(VEXEL_PCH)
        target_precompile_headers(${target} REUSE_FROM vexel${pch})
    endif()
endfunction()

function(_vexel_test_target target family)
    vexel_reuse_pch(${target} ${family}_test_pch)
    target_compile_options(${target} PRIVATE ${VEXEL_TEST_OPTIONS})
endfunction()

# The fixtures in <folder>/support become vexel_<layer>_support, which the layers above see too. Every other folder
# that holds tests becomes a program: tests/client/stage/skills is client_stage_skills_tests. A folder named in
# VEXEL_TESTS_AS_ONE_PROGRAM (relative to tests) is one program with all its sub-folders.
function(_vexel_tests layer folder family)
    list(TRANSFORM ARGN REPLACE "(.+)" "vexel_\\1_support" OUTPUT_VARIABLE lowerSupport)
    file(GLOB_RECURSE support CONFIGURE_DEPENDS ${folder}/support/*.cpp)
    add_library(vexel_${layer}_support STATIC ${VEXEL_EMPTY_SOURCE} ${support})
    _vexel_test_target(vexel_${layer}_support "${family}")
    target_include_directories(vexel_${layer}_support PUBLIC tests)
    target_link_libraries(vexel_${layer}_support PUBLIC vexel_${layer} ${lowerSupport} GTest::gtest)

    file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests ${folder}/*Test.cpp)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    foreach(whole IN LISTS VEXEL_TESTS_AS_ONE_PROGRAM)
        list(TRANSFORM folders REPLACE "^${whole}/.*$" "${whole}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(testFolder IN LISTS folders)
        string(REPLACE "/" "_" program ${testFolder}_tests)
        if(testFolder IN_LIST VEXEL_TESTS_AS_ONE_PROGRAM)
            file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${testFolder}/*.cpp)
            list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${testFolder}/support/")
        else()
            file(GLOB sources CONFIGURE_DEPENDS tests/${testFolder}/*.cpp)
        endif()
        add_executable(${program} ${sources})
        _vexel_test_target(${program} "${family}")
        target_link_libraries(${program} PRIVATE vexel_${layer}_support GTest::gmock GTest::gtest_main)
        # A scratch folder of the checkout's own, so that tests of two checkouts never share files.
        set(scratch ${CMAKE_BINARY_DIR}/Testing/scratch/${program})
        if(DEFINED VEXEL_TEST_PARTS_${program})
            # A slow program runs in parts side by side, each part a test with a scratch folder of its own. The parts
            # take every other test in turn, so the slowest few run each on its own beside them instead, and the
            # parts leave them out: two of them in one part would make it the last to end by far.
            set(alone ${VEXEL_TESTS_ALONE_${program}})
            foreach(filter IN LISTS alone)
                string(REGEX REPLACE "[^A-Za-z0-9]+" "_" name ${filter})
                string(REGEX REPLACE "_$" "" name ${name})
                add_test(NAME ${program}_${name} COMMAND ${program} --gtest_brief=1 --gtest_filter=${filter})
                file(MAKE_DIRECTORY ${scratch}_${name})
                # A test renamed or misspelt here would leave its own entry running nothing, and passing: that fails.
                set_tests_properties(${program}_${name} PROPERTIES TIMEOUT ${VEXEL_TEST_TIMEOUT} ENVIRONMENT
                    "TEST_TMPDIR=${scratch}_${name}" FAIL_REGULAR_EXPRESSION "\\] 0 tests from 0 test suites ran")
            endforeach()
            set(others "")
            if(alone)
                list(JOIN alone ":" others)
                set(others "--gtest_filter=-${others}")
            endif()
            set(parts ${VEXEL_TEST_PARTS_${program}})
            math(EXPR last "${parts} - 1")
            foreach(part RANGE ${last})
                add_test(NAME ${program}_${part} COMMAND ${program} --gtest_brief=1 ${others})
                file(MAKE_DIRECTORY ${scratch}_${part})
                set_tests_properties(${program}_${part} PROPERTIES TIMEOUT ${VEXEL_TEST_TIMEOUT} ENVIRONMENT
                    "TEST_TMPDIR=${scratch}_${part};GTEST_TOTAL_SHARDS=${parts};GTEST_SHARD_INDEX=${part}")
            endforeach()
        else()
            add_test(NAME ${program} COMMAND ${program} --gtest_brief=1)
            file(MAKE_DIRECTORY ${scratch})
            set_tests_properties(${program} PROPERTIES TIMEOUT ${VEXEL_TEST_TIMEOUT} ENVIRONMENT "TEST_TMPDIR=${scratch}")
        endif()
    endforeach()
endfunction()

# vexel_layer(<name> <folder> [USES <layers>] [EXCEPT <pattern of files>] [LINKS <libraries>] [HEADERS <family>])
# The static library vexel_<name> of everything in the folder but Main.cpp, and the tests that mirror the folder;
# HEADERS names the family of precompiled headers that they read.
function(vexel_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "EXCEPT;HEADERS" "USES;LINKS")
    if(ARG_HEADERS)
        set(family _${ARG_HEADERS})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_library(vexel_${name} ${VEXEL_LAYER_KIND} ${VEXEL_EMPTY_SOURCE} ${sources})
    vexel_reuse_pch(vexel_${name} ${family}_pch)
    list(TRANSFORM ARG_USES PREPEND vexel_ OUTPUT_VARIABLE lowerLayers)
    target_link_libraries(vexel_${name} PUBLIC ${lowerLayers} PRIVATE ${ARG_LINKS})

    string(REGEX REPLACE "^(src|tools)/" "tests/" testFolder ${folder})
    _vexel_tests(${name} ${testFolder} "${family}" ${ARG_USES})
endfunction()

# vexel_program(<name> SOURCES <files> LINKS <libraries>)
function(vexel_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
    add_executable(${name} ${ARG_SOURCES})
    vexel_reuse_pch(${name} _pch)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# Links a source folder into the build's "share" folder.
function(vexel_share folder)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/share/${folder} SYMBOLIC)
endfunction()
