# The site as one file to publish: dentaku-<version>-web.zip in the build folder, every file of
# build/web/site at the top of the zip, made reproducible by cmake/reproducible_zip.py (members
# in order of their names, one date: SOURCE_DATE_EPOCH when it is set, else the release date
# of CHANGELOG.md; no owners, no build paths).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DENTAKU_WEB_ZIP ${CMAKE_BINARY_DIR}/dentaku-${PROJECT_VERSION}-web.zip)
# Every file of the site is named itself, besides the target that makes them.
set(site_files ${DENTAKU_SITE_FILES})
list(TRANSFORM site_files PREPEND ${DENTAKU_SITE_DIR}/)
add_custom_command(
    OUTPUT ${DENTAKU_WEB_ZIP}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/reproducible_zip.py
            --output ${DENTAKU_WEB_ZIP} --root ${DENTAKU_SITE_DIR}
            --default-date ${DENTAKU_RELEASE_DATE} ${DENTAKU_SITE_FILES}
    DEPENDS dentaku_site ${site_files}
            ${CMAKE_CURRENT_LIST_DIR}/reproducible_zip.py
    VERBATIM)
add_custom_target(dentaku_web_zip ALL DEPENDS ${DENTAKU_WEB_ZIP})
