# What every package of Dentaku says about it, whatever its format.
set(CPACK_PACKAGE_VENDOR "Dentaku")
set(CPACK_PACKAGE_CONTACT "Dentaku maintainers <maintainers@dentaku.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small, exact desktop calculator")
