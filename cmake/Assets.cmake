# Packs assets/ into the program as ":/assets/...", with the areas' texts joined into one file per language.

file(GLOB_RECURSE text_files CONFIGURE_DEPENDS assets/texts/*.json)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} assets/*)
list(FILTER asset_files EXCLUDE REGEX "^assets/texts/")

set(language_folder ${CMAKE_BINARY_DIR}/languages)
set(language_files ${language_folder}/turkish.json ${language_folder}/english.json)
add_custom_command(OUTPUT ${language_files}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build/join_texts.py ${CMAKE_SOURCE_DIR}/assets/texts ${language_folder}
    DEPENDS tools/build/join_texts.py ${text_files}
    COMMENT "Joining the texts")

set(entries)
foreach(file IN LISTS asset_files)
    string(APPEND entries "<file alias=\"${file}\">${CMAKE_SOURCE_DIR}/${file}</file>\n")
endforeach()
foreach(file IN LISTS language_files)
    cmake_path(GET file FILENAME name)
    string(APPEND entries "<file alias=\"assets/Localizations/${name}\">${file}</file>\n")
endforeach()
file(CONFIGURE OUTPUT assets.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

# A binary pack that the assembler includes builds in a moment; megabytes of C++ array would not.
set(pack ${CMAKE_BINARY_DIR}/assets.rcc)
add_custom_command(OUTPUT ${pack}
    COMMAND Qt6::rcc --binary --compress-algo zlib --compress 3 --threshold 40 -o ${pack} ${CMAKE_BINARY_DIR}/assets.qrc
    DEPENDS ${CMAKE_BINARY_DIR}/assets.qrc ${asset_files} ${language_files}
    COMMENT "Packing the assets")

add_library(tessel_assets STATIC cmake/AssetPack.cpp ${pack})
target_link_libraries(tessel_assets PRIVATE Qt6::Core)
target_compile_definitions(tessel_assets PRIVATE ASSET_PACK="${pack}")
set_target_properties(tessel_assets PROPERTIES CXX_COMPILER_LAUNCHER "")
set_source_files_properties(cmake/AssetPack.cpp PROPERTIES OBJECT_DEPENDS ${pack})
