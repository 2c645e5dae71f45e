# The documents Debian wants of every package in usr/share/doc/<package>: the copyright file,
# made from LICENSE, and the changelog, made from CHANGELOG.md and compressed as Debian's tools
# do (gzip -9n: no name or time stamp, so the same sources give the same bytes).
include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)

set(debian_doc_dir ${CMAKE_BINARY_DIR}/debian-doc)
add_custom_command(
    OUTPUT ${debian_doc_dir}/copyright
    COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
            -DOUTPUT=${debian_doc_dir}/copyright -DUPSTREAM_NAME=${PROJECT_NAME}
            -DSOURCE=${PROJECT_HOMEPAGE_URL} -P ${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake
    VERBATIM)
add_custom_command(
    OUTPUT ${debian_doc_dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
            -DOUTPUT=${debian_doc_dir}/changelog -DPACKAGE=${CPACK_PACKAGE_NAME}
            -DMAINTAINER=${CPACK_PACKAGE_CONTACT} -P ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake
    COMMAND ${GZIP} -9nf ${debian_doc_dir}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake
    VERBATIM)
add_custom_target(debian_doc ALL DEPENDS ${debian_doc_dir}/copyright ${debian_doc_dir}/changelog.gz)

install(FILES ${debian_doc_dir}/copyright ${debian_doc_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
