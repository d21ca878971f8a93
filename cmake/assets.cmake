# Compiles the text sources under assets/ into ASSETS_OUTPUT_DIR. Nothing generated is committed.

set(ASSETS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_OUTPUT_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

# compile_assets(command SOURCE folder OUTPUT folder [HASHES folder] [WATCH folder...])
#
# Runs `assetc-build command SOURCE OUTPUT` when a file below SOURCE (or only below the WATCH folders) has changed.
# A slow compiler also gets a HASHES folder, in which to remember what it has already made.
# The stamp files that say when are listed in ASSET_STAMPS, for whatever must be redone after them.
function(compile_assets command)
    cmake_parse_arguments(PARSE_ARGV 1 ASSETS "" "SOURCE;OUTPUT;HASHES" "WATCH")
    if(NOT ASSETS_WATCH)
        set(ASSETS_WATCH ${ASSETS_SOURCE})
    endif()
    list(TRANSFORM ASSETS_WATCH APPEND "/*")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ASSETS_WATCH})

    set(stamp ${PROJECT_BINARY_DIR}/${command}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND assetc-build ${command} ${ASSETS_SOURCE} ${ASSETS_OUTPUT} ${ASSETS_HASHES}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS assetc-build ${sources}
        COMMENT "Compiling the ${command}"
        VERBATIM)
    add_custom_target(assets_${command} DEPENDS ${stamp})
    add_dependencies(assets assets_${command})
    set(ASSET_STAMPS ${ASSET_STAMPS} ${stamp} PARENT_SCOPE)
endfunction()

compile_assets(art SOURCE ${ASSETS_SOURCE_DIR}/art OUTPUT ${ASSETS_OUTPUT_DIR}/atlases)
foreach(kind sounds music)
    compile_assets(${kind} SOURCE ${ASSETS_SOURCE_DIR}/${kind} OUTPUT ${ASSETS_OUTPUT_DIR}/${kind}
                   HASHES ${PROJECT_BINARY_DIR}/hashes/${kind})
endforeach()
compile_assets(icon SOURCE ${ASSETS_SOURCE_DIR}/art OUTPUT ${ASSETS_OUTPUT_DIR}/icon)
