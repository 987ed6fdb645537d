# Language level, warnings, compiler cache, linker and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)
include_directories(src)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these allowances let checkouts in different folders share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    # mold needs no symbol index, and thin archives copy nothing.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

add_library(tessel_base_libraries INTERFACE)
target_link_libraries(tessel_base_libraries INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Multimedia ZLIB::ZLIB)

add_library(tessel_quick_libraries INTERFACE)
target_link_libraries(tessel_quick_libraries INTERFACE tessel_base_libraries Qt6::Svg Qt6::Qml Qt6::Quick)

set(TESSEL_BASE_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <numeric> <optional> <ranges>
    <set> <span> <stdexcept> <unordered_map> <variant> <vector>
    <QColor> <QDateTime> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLocale> <QMap> <QObject>
    <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QUrl> <QVariant> <QVector2D> <QVector3D>)
set(TESSEL_QUICK_HEADERS ${TESSEL_BASE_HEADERS} <QEasingCurve> <QQmlComponent> <QQmlListProperty> <QQuickItem> <QtQml/qqml.h>)

set(TESSEL_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${TESSEL_EMPTY_SOURCE} CONTENT "")
# Nothing in it for moc to find, and scanning it would only warn that it is empty.
set_source_files_properties(${TESSEL_EMPTY_SOURCE} PROPERTIES SKIP_AUTOGEN ON)

# Precompiles third-party headers once, as `tessel_pch_<name>`, for many targets to reuse.
function(tessel_add_precompiled_header name libraries)
    set(target tessel_pch_${name})
    add_library(${target} OBJECT ${TESSEL_EMPTY_SOURCE})
    target_link_libraries(${target} PRIVATE ${libraries})
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # GCC's output differs from run to run, so the cache is told to look at this description instead.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} Qt ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
endfunction()

tessel_add_precompiled_header(base tessel_base_libraries ${TESSEL_BASE_HEADERS})
tessel_add_precompiled_header(quick tessel_quick_libraries ${TESSEL_QUICK_HEADERS})
