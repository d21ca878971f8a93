# Compiles the text sources under assets/ into ASSETS_OUTPUT_DIR. Nothing generated is committed.

set(ASSETS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_OUTPUT_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

# compile_assets(command SOURCE folder OUTPUT folder [HASHES folder] [WATCH folder...] [TOOL program] [AFTER command])
#
# Runs `assetc-build command SOURCE OUTPUT` when a file below SOURCE (or only below the WATCH folders) has changed.
# A slow compiler also gets a HASHES folder, in which to remember what it has already made.
# TOOL names another program to run, and AFTER a command whose output this one reads.
# The stamp files that say when are listed in ASSET_STAMPS, for whatever must be redone after them.
function(compile_assets command)
    cmake_parse_arguments(PARSE_ARGV 1 ASSETS "" "SOURCE;OUTPUT;HASHES;TOOL;AFTER" "WATCH")
    if(NOT ASSETS_TOOL)
        set(ASSETS_TOOL assetc-build)
    endif()
    if(ASSETS_AFTER)
        set(earlier assets_${ASSETS_AFTER} ${PROJECT_BINARY_DIR}/${ASSETS_AFTER}.stamp)
    endif()
    if(NOT ASSETS_WATCH)
        set(ASSETS_WATCH ${ASSETS_SOURCE})
    endif()
    list(TRANSFORM ASSETS_WATCH APPEND "/*")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ASSETS_WATCH})

    set(stamp ${PROJECT_BINARY_DIR}/${command}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${ASSETS_TOOL} ${command} ${ASSETS_SOURCE} ${ASSETS_OUTPUT} ${ASSETS_HASHES}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${ASSETS_TOOL} ${earlier} ${sources}
        COMMENT "Compiling the ${command}"
        VERBATIM)
    add_custom_target(assets_${command} DEPENDS ${stamp})
    add_dependencies(assets assets_${command})
    set(ASSET_STAMPS ${ASSET_STAMPS} ${stamp} PARENT_SCOPE)
endfunction()

compile_assets(art SOURCE ${ASSETS_SOURCE_DIR}/art OUTPUT ${ASSETS_OUTPUT_DIR}/atlases)
compile_assets(layouts SOURCE ${ASSETS_SOURCE_DIR}/levels OUTPUT ${ASSETS_OUTPUT_DIR} TOOL assetc-layouts AFTER art)
foreach(kind sounds music)
    compile_assets(${kind} SOURCE ${ASSETS_SOURCE_DIR}/${kind} OUTPUT ${ASSETS_OUTPUT_DIR}/${kind}
                   HASHES ${PROJECT_BINARY_DIR}/hashes/${kind})
endforeach()
compile_assets(icon SOURCE ${ASSETS_SOURCE_DIR}/art OUTPUT ${ASSETS_OUTPUT_DIR}/icon)
