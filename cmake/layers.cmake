# add_layer(name [FOLDERS folder...] [FILES file...] [USES target...])
#
# A layer is every source file below its folders. It may call only the layers that it USES: `<name>_stands_alone`
# links the whole layer against nothing else, so an arrow that points the wrong way fails the build of the tests.
add_custom_target(check_layers)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty_main.cpp CONTENT "int main() {}\n")

function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;FILES;USES")
    list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
    if(LAYER_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    endif()

    # A file that an earlier layer has named stays there.
    get_property(named_files GLOBAL PROPERTY LAYER_NAMED_FILES)
    list(REMOVE_ITEM sources "" ${named_files})
    list(TRANSFORM LAYER_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE paths)
    set_property(GLOBAL APPEND PROPERTY LAYER_NAMED_FILES ${paths})

    add_library(${name} STATIC ${sources} ${LAYER_FILES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LAYER_USES})

    add_executable(${name}_stands_alone EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty_main.cpp $<TARGET_OBJECTS:${name}>)
    target_link_libraries(${name}_stands_alone PRIVATE ${LAYER_USES})
    set_target_properties(${name}_stands_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/layers)
    add_dependencies(check_layers ${name}_stands_alone)
endfunction()
