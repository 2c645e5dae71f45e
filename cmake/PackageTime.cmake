# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE): the tools it runs take
# their time stamps from SOURCE_DATE_EPOCH, which is the release's time (ReleaseDate.cmake).
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DENTAKU_SOURCE_DATE_EPOCH})
