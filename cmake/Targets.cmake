include(GoogleTest)

# brenko_library(<name> [EXCLUDE <file>...] [PUBLIC <target>...] [PRIVATE <target>...])
# A static library of every source in the current folder and below. Headers are included by their path from src/.
function(brenko_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE;PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# brenko_program(<name> <source>... LINK <target>...)
# A program in bin/, which finds the baked assets beside that folder.
function(brenko_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    add_dependencies(${name} assets)
endfunction()

# brenko_tests(<name> <folder> [WITH_SPEAKER] <target>...)
# A test program of every source in the folder and below. WITH_SPEAKER runs it with the audio driver that needs no
# device, so that its stages open the speaker as the client does.
function(brenko_tests name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "WITH_SPEAKER" "" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    brenko_program(${name} ${sources} LINK ${arg_UNPARSED_ARGUMENTS} TestSupport)
    set(properties)
    if(arg_WITH_SPEAKER)
        set(properties PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${name}: ${properties})
endfunction()
