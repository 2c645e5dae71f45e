# The module's script for the next release's site: SCRIPT less its first SKIP characters, this
# release's comment, after the next release's comment in COMMENT_FILE, written to OUTPUT.
#   cmake -DCOMMENT_FILE=... -DSKIP=... -DSCRIPT=... -DOUTPUT=... -P NextReleaseModule.cmake
file(READ ${COMMENT_FILE} comment)
file(READ ${SCRIPT} script)
string(SUBSTRING "${script}" ${SKIP} -1 script)
file(WRITE ${OUTPUT} "${comment}${script}")
