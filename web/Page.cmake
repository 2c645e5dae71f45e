# The page's window from the stored layout's description (DENTAKU_LAYOUT_JSON, made by
# cmake/StoredLayout.cmake): its controls as HTML, in tab order, and their places and the
# window's size and font as CSS, in CSS pixels, which are the layout's pixels at 96 dots per
# inch.
#
#   dentaku_page_controls(<json> <out>)      the controls' HTML
#   dentaku_page_layout_css(<json> <out>)    the layout's CSS
#   dentaku_html_text(<text> <out>)          text for HTML
# (JSON strings come from dentaku_quoted, cmake/GeneratedFiles.cmake.)

# Text as HTML character data or an attribute's value in double quotes.
function(dentaku_html_text text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(dentaku_page_controls json out)
    string(JSON count LENGTH "${json}" controls)
    math(EXPR last "${count} - 1")
    set(html "")
    foreach(i RANGE ${last})
        string(JSON name GET "${json}" controls ${i} name)
        string(JSON kind GET "${json}" controls ${i} kind)
        string(JSON caption GET "${json}" controls ${i} caption)
        string(JSON accessible_name GET "${json}" controls ${i} accessibleName)
        # Someone who works the page by voice says the caption they see ("AC"), so a caption in
        # letters or digits leads the accessible name when the stored name lacks it; the keys'
        # symbols are not said that way.
        if(kind STREQUAL "button" AND caption MATCHES "[A-Za-z0-9]")
            string(FIND "${accessible_name}" "${caption}" at)
            if(at EQUAL -1)
                set(accessible_name "${caption} ${accessible_name}")
            endif()
        endif()
        dentaku_html_text("${name}" name)
        dentaku_html_text("${caption}" caption)
        dentaku_html_text("${accessible_name}" accessible_name)
        # No control is stored as the active one: the first in tab order takes the focus.
        set(focus "")
        if(i EQUAL 0)
            set(focus " autofocus")
        endif()
        if(kind STREQUAL "edit")
            set(value "")
            if(NOT caption STREQUAL "")
                set(value " value=\"${caption}\"")
            endif()
            # The box's text is the calculator's, not a word: no spelling, no suggestions.
            string(APPEND html "<input id=\"${name}\" type=\"text\" aria-label=\"${accessible_name}\""
                "${value} autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\"${focus}>\n")
        elseif(kind STREQUAL "button")
            string(APPEND html "<button id=\"${name}\" type=\"button\""
                " aria-label=\"${accessible_name}\"${focus}>${caption}</button>\n")
        else()
            message(FATAL_ERROR "${DENTAKU_LAYOUT_JSON}: the page has no control of the kind ${kind}")
        endif()
    endforeach()
    set(${out} "${html}" PARENT_SCOPE)
endfunction()

function(dentaku_page_layout_css json out)
    string(JSON width GET "${json}" width)
    string(JSON height GET "${json}" height)
    string(JSON family GET "${json}" font family)
    string(JSON pixels GET "${json}" font pixels)
    # Font names hold no line break, so that a quoted JSON string is a CSS string as well.
    dentaku_quoted("${family}" families)
    string(JSON fallback_count LENGTH "${json}" font fallbacks)
    if(fallback_count GREATER 0)
        math(EXPR last "${fallback_count} - 1")
        foreach(i RANGE ${last})
            string(JSON fallback GET "${json}" font fallbacks ${i})
            dentaku_quoted("${fallback}" fallback)
            string(APPEND families ", ${fallback}")
        endforeach()
    endif()

    set(css "/* The window's stored layout, ui/Unit1.ui, as the build describes it: the window's
   outer size and font, which the page's rules take up, and each control's place. */
:root {
  --layout-width: ${width}px;
  --layout-height: ${height}px;
  --layout-font: ${pixels}px ${families}, sans-serif;
}
")
    string(JSON count LENGTH "${json}" controls)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${json}" controls ${i} name)
        string(APPEND css "#${name} {")
        foreach(field left top width height)
            string(JSON value GET "${json}" controls ${i} ${field})
            string(APPEND css " ${field}: ${value}px;")
        endforeach()
        string(APPEND css " }\n")
    endforeach()
    set(${out} "${css}" PARENT_SCOPE)
endfunction()
