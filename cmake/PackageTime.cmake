# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE). The tools it runs take
# their time stamps from SOURCE_DATE_EPOCH, which is the release's time (ReleaseDate.cmake), and
# a zip's members keep their times as local times, here UTC's.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DENTAKU_SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC)
