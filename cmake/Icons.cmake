# The program's icons in every size and format their consumers need (the Qt program, the desktop
# entry's icon theme, the Windows program's .ico, the web page), all made from the one source
# folder icons/: MAINICON.xpm, the program's 32 x 32 16-colour picture shown at 1 x, and
# MAINICON.svg, the same picture drawn to scale, which every other size is rendered from; and
# error.svg, the error report's icon where the platform has none of its own size.
#
#   dentaku_icons(<target> [ALL] [ICON <name>] OUTPUT_DIR <dir> [SVG] [PNG <size>...]
#                 [ICO <file> <size>...])
#
# makes, from the icon <name> (MAINICON when not given), <dir>/<size>.png for each PNG size (32
# of MAINICON is MAINICON.xpm pixel for pixel), with SVG the scalable picture <dir>/<name>.svg,
# and with ICO the Windows icon <file> holding the given sizes. The custom target <target> makes
# them all (in every build, with ALL); the variable <target>_FILES lists the files made. No file
# carries the time it was made.
set(DENTAKU_ICON_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../icons)
cmake_path(NORMAL_PATH DENTAKU_ICON_SOURCE_DIR)

function(dentaku_icons target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ALL;SVG" "ICON;OUTPUT_DIR" "PNG;ICO")
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
    if(NOT arg_ICON)
        set(arg_ICON MAINICON)
    endif()
    set(xpm ${DENTAKU_ICON_SOURCE_DIR}/${arg_ICON}.xpm)
    set(svg ${DENTAKU_ICON_SOURCE_DIR}/${arg_ICON}.svg)
    # ImageMagick would stamp its PNGs with the time they were written.
    set(timeless -define png:exclude-chunks=date,time)

    set(ico_file "")
    set(ico_sizes "")
    if(arg_ICO)
        list(POP_FRONT arg_ICO ico_file)
        set(ico_sizes ${arg_ICO})
    endif()
    set(sizes ${arg_PNG} ${ico_sizes})
    list(REMOVE_DUPLICATES sizes)

    set(files "")
    if(arg_SVG)
        set(copy ${arg_OUTPUT_DIR}/${arg_ICON}.svg)
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${svg} ${copy}
            DEPENDS ${svg}
            VERBATIM)
        list(APPEND files ${copy})
    endif()
    foreach(size IN LISTS sizes)
        set(png ${arg_OUTPUT_DIR}/${size}.png)
        if(size EQUAL 32 AND EXISTS ${xpm})
            set(command ${IMAGEMAGICK_CONVERT} ${xpm} ${timeless} PNG32:${png})
            set(source ${xpm})
        else()
            set(command ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg})
            set(source ${svg})
        endif()
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_OUTPUT_DIR}
            COMMAND ${command}
            DEPENDS ${source}
            VERBATIM)
        list(APPEND files ${png})
    endforeach()

    if(ico_file)
        set(ico_pngs "")
        foreach(size IN LISTS ico_sizes)
            list(APPEND ico_pngs ${arg_OUTPUT_DIR}/${size}.png)
        endforeach()
        add_custom_command(OUTPUT ${ico_file}
            COMMAND ${IMAGEMAGICK_CONVERT} ${ico_pngs} ${timeless} ${ico_file}
            DEPENDS ${ico_pngs}
            VERBATIM)
        list(APPEND files ${ico_file})
    endif()

    if(arg_ALL)
        set(all ALL)
    endif()
    add_custom_target(${target} ${all} DEPENDS ${files})
    set(${target}_FILES ${files} PARENT_SCOPE)
endfunction()
