# SPDX-License-Identifier: MIT
# Run by CPack once the files are staged: removes the .comment and .note sections, which no
# program needs, from every ELF file of the package (as Debian's dh_strip does).
find_program(OLVAR_OBJCOPY NAMES objcopy REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND ${OLVAR_OBJCOPY} --remove-section=.comment --remove-section=.note
                                "${file}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "objcopy could not remove the unneeded sections of ${file}")
        endif()
    endif()
endforeach()
