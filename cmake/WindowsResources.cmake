# Windows resources of a program: the icon (made from data/icons/hicolor at
# build time), its version information and its manifest, from one template in
# data/windows/ that each program fills with its own name and description.
if(WIN32)
    enable_language(RC)
    find_program(ICOTOOL icotool)
    if(ICOTOOL)
        set(VARNADEL_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows-resources/varnadel.ico)
        set(icon_sizes 16 24 32 48 64)
        set(icon_pictures)
        foreach(size ${icon_sizes})
            list(APPEND icon_pictures ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/varnadel.png)
        endforeach()
        # The large sizes as PNG inside the icon, as Windows reads them since Vista.
        set(large_pictures)
        set(large_options)
        foreach(size 128 256)
            set(picture ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/varnadel.png)
            list(APPEND large_pictures ${picture})
            list(APPEND large_options --raw=${picture})
        endforeach()
        add_custom_command(OUTPUT ${VARNADEL_WINDOWS_ICON}
            # Make, unlike Ninja, does not make an output's folder.
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows-resources
            COMMAND ${ICOTOOL} --create --output=${VARNADEL_WINDOWS_ICON} ${icon_pictures} ${large_options}
            DEPENDS ${icon_pictures} ${large_pictures}
            COMMENT "Making the Windows icon")
        add_custom_target(varnadel_windows_icon DEPENDS ${VARNADEL_WINDOWS_ICON})
    else()
        message(WARNING "icotool (icoutils) not found: the Windows programs get no icon")
    endif()
endif()

# varnadel_add_windows_resources(TARGET DESCRIPTION text): TARGET.exe carries
# the icon, "Varnadel" with the project's version and the description, and
# the manifest. Does nothing outside Windows.
function(varnadel_add_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
    if(NOT WIN32)
        return()
    endif()
    get_target_property(program ${target} OUTPUT_NAME)
    if(NOT program)
        set(program ${target})
    endif()
    set(description "${arg_DESCRIPTION}")
    set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} 0 0)
    list(JOIN version_parts "," version_numbers)
    list(JOIN version_parts "." version_dotted)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows-resources)
    set(manifest ${folder}/${program}.manifest)
    set(rc ${folder}/${program}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.manifest.in ${manifest} @ONLY)
    set(depends ${manifest})
    if(TARGET varnadel_windows_icon)
        set(icon_resource "1 ICON \"${VARNADEL_WINDOWS_ICON}\"")
        list(APPEND depends ${VARNADEL_WINDOWS_ICON})
        add_dependencies(${target} varnadel_windows_icon)
    else()
        set(icon_resource "")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
    target_sources(${target} PRIVATE ${rc})
endfunction()
