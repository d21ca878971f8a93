# Writes OUTPUT, the list of every sprite row and every named still in the code below SOURCES, for `assetc check`.

set(row_pattern "constexpr SpriteDef ([A-Za-z0-9_]+) *[{=]")
set(still_pattern "\"[A-Za-z0-9_-]+\"_(sprites|hud|intro2|intro|background|map)")

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.hpp ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    file(READ ${SOURCES}/${file} code)
    string(REGEX REPLACE "//[^\n]*" "" code "${code}")

    string(REGEX MATCHALL "${row_pattern}" rows "${code}")
    if(rows AND NOT file MATCHES "\\.hpp$")
        message(FATAL_ERROR "${file}: sprite rows belong in a header, where the asset check can reach them")
    elseif(rows)
        string(APPEND includes "#include \"${file}\"\n")
    endif()
    foreach(row IN LISTS rows)
        string(REGEX REPLACE "${row_pattern}" "\\1" name "${row}")
        string(APPEND sprites "        {\"${name}\", &${name}},\n")
    endforeach()

    string(REGEX MATCHALL "${still_pattern}" literals "${code}")
    list(REMOVE_DUPLICATES literals)
    foreach(literal IN LISTS literals)
        string(APPEND stills "        {\"${file}\", ${literal}},\n")
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include "assetc/check/picture_check.hpp"
@includes@
assetc::Catalogue assetc::gameCatalogue() {
    return {.sprites = {
@sprites@    }, .stills = {
@stills@    }};
}
]])
