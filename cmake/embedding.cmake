# The library `embedded_assets`: every file below ASSETS_OUTPUT_DIR, so that a change to an asset only relinks.

file(GLOB string_tables CONFIGURE_DEPENDS ${ASSETS_SOURCE_DIR}/strings/*.xml)
set(embedding_script ${CMAKE_CURRENT_LIST_DIR}/write_embedded_assets.cmake)
set(embedding_source ${PROJECT_BINARY_DIR}/generated/embedded_assets.cpp)

# Which files there are is known only once they have been compiled, so their list is written during the build.
add_custom_command(
    OUTPUT ${embedding_source}
    COMMAND ${CMAKE_COMMAND} -DSTRINGS=${ASSETS_SOURCE_DIR}/strings -DASSETS=${ASSETS_OUTPUT_DIR}
            -DOUTPUT=${embedding_source} -P ${embedding_script}
    DEPENDS assets ${ASSET_STAMPS} ${string_tables} ${embedding_script}
    COMMENT "Embedding the assets"
    VERBATIM)

add_library(embedded_assets STATIC ${embedding_source})
target_include_directories(embedded_assets PRIVATE ${PROJECT_SOURCE_DIR}/src)
# A compiler cache sees the names of the included files, but not their contents.
set_target_properties(embedded_assets PROPERTIES CXX_COMPILER_LAUNCHER "")
