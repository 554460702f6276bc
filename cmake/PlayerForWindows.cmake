# Player.exe in a build for Linux: made with Debian's MinGW-w64 in a cross
# build of the core beside this one, put in the portable folder and installed
# in the program's share folder, whence the disc window copies it onto a disc.
option(VARNADEL_BUILD_PLAYER "Cross-build Player.exe with MinGW-w64 and ship it" ON)
if(VARNADEL_BUILD_PLAYER AND NOT WIN32)
    find_program(VARNADEL_MINGW_CXX x86_64-w64-mingw32-g++-posix)
    if(VARNADEL_MINGW_CXX)
        include(ExternalProject)
        set(player_build ${CMAKE_BINARY_DIR}/player-for-windows)
        # This build's flags are for this machine's compiler and linker, not MinGW's.
        set(clean_cmake ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS
                        ${CMAKE_COMMAND})
        ExternalProject_Add(varnadel_player_for_windows
            SOURCE_DIR ${PROJECT_SOURCE_DIR}
            BINARY_DIR ${player_build}
            CMAKE_COMMAND ${clean_cmake}
            CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
                       -DVARNADEL_CORE_ONLY=ON -DVARNADEL_BUILD_TESTS=OFF -DVARNADEL_DEBIAN_BUILD_FLAGS=OFF
                       -DCMAKE_BUILD_TYPE=Release
            BUILD_COMMAND ${clean_cmake} --build ${player_build} --target varnadel_player
            INSTALL_COMMAND ${CMAKE_COMMAND} -E copy ${player_build}/portable/Player.exe ${CMAKE_BINARY_DIR}/portable/Player.exe
            BUILD_ALWAYS ON
            USES_TERMINAL_BUILD ON)
        install(FILES ${CMAKE_BINARY_DIR}/portable/Player.exe DESTINATION ${CMAKE_INSTALL_DATADIR}/varnadel)
    else()
        message(STATUS "x86_64-w64-mingw32-g++-posix not found: this build makes and ships no Player.exe")
    endif()
endif()
