# How folders become libraries. Sources are globbed, so a new file needs no edit here.

function(tessel_glob result)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.h ${folder}/*.cpp)
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# AUTOMOC looks again only at the files that it already knows, so its stamp is dropped whenever the sources change.
function(tessel_use_moc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    get_target_property(sources ${target} SOURCES)
    string(MD5 fingerprint "${sources}")
    if(NOT fingerprint STREQUAL "${${target}_moc_sources}")
        file(REMOVE ${CMAKE_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_moc_sources ${fingerprint} CACHE INTERNAL "")
    endif()
endfunction()

# A library without Qt Quick.
function(tessel_add_library name)
    add_library(tessel_${name} STATIC ${TESSEL_EMPTY_SOURCE} ${ARGN})
    tessel_use_moc(tessel_${name})
    target_link_libraries(tessel_${name} PUBLIC tessel_base_libraries)
    target_precompile_headers(tessel_${name} REUSE_FROM tessel_pch_base)
endfunction()

# Lists the folder's QML files. `Foo.qml` beside `Foo.h` is that class's template: other templates call it `FooPrefab`.
function(tessel_glob_qml result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/*.qml)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM type)
        cmake_path(REPLACE_EXTENSION file .h OUTPUT_VARIABLE header)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${folder} OUTPUT_VARIABLE alias)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_INPUT 400)
        if(EXISTS ${CMAKE_SOURCE_DIR}/${header})
            string(APPEND type Prefab)
        endif()
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias} QT_QML_SOURCE_TYPENAME ${type})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(tessel_glob_template_lists result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/templates.json)
    foreach(file IN LISTS files)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${folder} OUTPUT_VARIABLE alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# An area: the library `tessel_<name>` and the QML module `Tessel.<module>`.
function(tessel_add_area name module folder)
    set(target tessel_${name})
    tessel_glob(sources ${folder})
    list(REMOVE_ITEM sources ${rules_sources} "")
    tessel_glob_qml(qml_files ${folder})
    tessel_glob_template_lists(template_lists ${folder})

    set(cache_option NO_CACHEGEN)
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set(cache_option)
    endif()

    add_library(${target} STATIC ${TESSEL_EMPTY_SOURCE} ${sources})
    tessel_use_moc(${target})
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${target} PUBLIC tessel_quick_libraries)
    target_precompile_headers(${target} REUSE_FROM tessel_pch_quick)
    qt_add_qml_module(${target}
        URI Tessel.${module} VERSION 1.0 RESOURCE_PREFIX /qml OUTPUT_DIRECTORY qml/Tessel/${module}
        NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${cache_option}
        DEPENDENCIES QtQuick
        QML_FILES ${qml_files}
        RESOURCES ${template_lists})

    # The generated registration includes headers by their bare names.
    set(header_folders ${sources})
    list(TRANSFORM header_folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")

    set_property(GLOBAL APPEND PROPERTY TESSEL_AREAS ${target})
endfunction()

# Areas call one another and register their own types and messages, so each is linked whole.
function(tessel_link_whole_app target)
    get_property(areas GLOBAL PROPERTY TESSEL_AREAS)
    list(JOIN areas "," whole)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${whole},tessel_assets>" tessel_rules)
endfunction()
