# Debian's hardening flags (stack protector, fortified functions, read-only
# relocations, immediate binding) for a release build on a Debian system, as
# a Debian package build would set them. Sanitizer, fuzz and cross builds
# bring flags of their own.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(hardened_build OFF)
if(DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING AND NOT VARNADEL_BUILD_FUZZERS
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(hardened_build ON)
endif()
option(VARNADEL_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags from dpkg-buildflags" ${hardened_build})

if(VARNADEL_DEBIAN_BUILD_FLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        if(kind STREQUAL LDFLAGS)
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endif()
