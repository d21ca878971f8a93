# cmake -DSTRINGS=folder -DASSETS=folder -DOUTPUT=file -P write_embedded_assets.cmake
#
# Copies the string tables, which need no compiling, to ASSETS, and writes the source file that embeds all of ASSETS.

file(GLOB string_tables ${STRINGS}/*.xml)
file(REMOVE_RECURSE ${ASSETS}/strings)
file(COPY ${string_tables} DESTINATION ${ASSETS}/strings)

file(GLOB_RECURSE paths RELATIVE ${ASSETS} ${ASSETS}/*)
list(LENGTH paths count)
set(offset 0)
foreach(path IN LISTS paths)
    file(SIZE ${ASSETS}/${path} size)
    string(APPEND includes "    R\"(.incbin \"${ASSETS}/${path}\"\n)\"\n")
    string(APPEND rows "        {\"${path}\", {embeddedBytes + ${offset}, ${size}}},\n")
    math(EXPR offset "${offset} + ${size}")
endforeach()

file(WRITE ${OUTPUT} "// Written by cmake/write_embedded_assets.cmake.
#include <array>

#include \"platform/assets.hpp\"

asm(\".pushsection .rodata\\n.globl embeddedBytes\\n.hidden embeddedBytes\\nembeddedBytes:\\n\"
${includes}    \".popsection\");
extern \"C\" const char embeddedBytes[];

const Assets& embeddedAssets() {
    static const std::array<Asset, ${count}> files{{
${rows}    }};
    static const Assets assets{files};
    return assets;
}
")
