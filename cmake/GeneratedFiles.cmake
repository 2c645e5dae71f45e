# What the configure step needs to write source files from data: the stored layout's description
# and its header, the behaviour contract's tables and the Windows window's binding.
#   dentaku_quoted(<text> <out>)             text as a C++ string literal or a JSON string,
#                                            quotes included (both escape alike); a control
#                                            character other than a tab or a line break stops
#                                            the configuration
#   dentaku_write_if_changed(<file> <content>)  writes the file unless it holds that already, so
#                                            that nothing that reads it is rebuilt for nothing

function(dentaku_quoted text out)
    string(ASCII 1 2 3 4 5 6 7 8 11 12 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127
           controls)
    if(text MATCHES "[${controls}]")
        message(FATAL_ERROR "\"${text}\" holds a control character that cannot be written here")
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(dentaku_write_if_changed file content)
    if(EXISTS ${file})
        file(READ ${file} old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE ${file} "${content}")
endfunction()
