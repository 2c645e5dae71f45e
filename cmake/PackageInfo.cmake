# What every package of Dentaku says about it, whatever its format.
set(CPACK_PACKAGE_VENDOR "Dentaku")
set(CPACK_PACKAGE_CONTACT "Dentaku maintainers <maintainers@dentaku.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small, exact desktop calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Dentaku is a small desktop calculator: one window with an entry box and six keys. Every result is worked out at extended precision; sums, products and quotients are shown with up to 15 significant digits, differences rounded to five decimal places.")
