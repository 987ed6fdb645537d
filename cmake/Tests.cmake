# One test program per area, holding tests/<area> and tests/journeys/<area>; the benchmarks; the fuzzers.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(tessel_test_libraries INTERFACE)
target_link_libraries(tessel_test_libraries INTERFACE tessel_quick_libraries GTest::gmock)
target_include_directories(tessel_test_libraries INTERFACE tests tools)
tessel_add_precompiled_header(tests tessel_test_libraries ${TESSEL_QUICK_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

tessel_glob(support_sources tests/support)
list(FILTER support_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(tessel_test_support STATIC ${TESSEL_EMPTY_SOURCE} ${support_sources})
target_link_libraries(tessel_test_support PUBLIC tessel_test_libraries)
target_precompile_headers(tessel_test_support REUSE_FROM tessel_pch_tests)

add_library(tessel_test_main OBJECT tests/support/main.cpp)
target_link_libraries(tessel_test_main PUBLIC tessel_test_libraries)
target_precompile_headers(tessel_test_main REUSE_FROM tessel_pch_tests)

# tessel_discover(TARGET [PROPERTY VALUE...]): more properties for each of its tests.
function(tessel_discover target)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${target} TIMEOUT 600 ${ARGN})
endfunction()

# A program that holds journeys runs once more in English, so that no journey leans on the Turkish texts. The
# gallery leaves these out: it pictures the language that TESSEL_LANGUAGE names.
function(tessel_discover_in_english target)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_SUFFIX .english
        PROPERTIES LABELS ${target}.english ENVIRONMENT TESSEL_LANGUAGE=english TIMEOUT 600)
endfunction()

function(tessel_link_test_rig target)
    target_link_libraries(${target} PRIVATE tessel_test_support "$<LINK_LIBRARY:WHOLE_ARCHIVE,tessel_devserver>")
    target_precompile_headers(${target} REUSE_FROM tessel_pch_tests)
    tessel_link_whole_app(${target})
endfunction()

# Linking this one without Qt Quick is what keeps the rules free of it.
tessel_glob(rules_tests tests/offline/rules tests/games/okey/rules)
if(rules_tests)
    add_executable(test_rules ${rules_tests})
    target_include_directories(test_rules PRIVATE tests)
    target_link_libraries(test_rules PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tessel_rules>" GTest::gmock_main)
    set_property(TARGET test_rules PROPERTY LINK_LIBRARY_OVERRIDE WHOLE_ARCHIVE tessel_rules)
    tessel_discover(test_rules)
endif()

foreach(folder platform devserver app ui net protocol table games/batak_pisti games/okey offline
               lobby social teams rewards store tutorials whole sturdy monkey real_window)
    cmake_path(GET folder FILENAME area)
    tessel_glob(sources tests/${folder} tests/journeys/${area})
    list(REMOVE_ITEM sources ${rules_tests} "")
    if(sources)
        add_executable(test_${area} ${sources})
        tessel_use_moc(test_${area})
        target_link_libraries(test_${area} PRIVATE tessel_test_main)
        tessel_link_test_rig(test_${area})
        # The real window's few tests take most of a minute each: started first, they run beside the rest.
        if(area STREQUAL "real_window")
            tessel_discover(test_${area} COST 1000)
        else()
            tessel_discover(test_${area})
        endif()
        if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/journeys/${area})
            tessel_discover_in_english(test_${area})
        endif()
    endif()
endforeach()

# Each file of bench/ is a program that prints `name value unit` lines. Those of bench/app/ drive the whole app.
add_custom_target(benchmarks)
file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
foreach(source IN LISTS bench_sources)
    cmake_path(GET source STEM name)
    add_executable(bench_${name} ${source})
    target_link_libraries(bench_${name} PRIVATE benchmark::benchmark)
    if(source MATCHES "/bench/app/")
        # Linking the whole app once more would slow every build; ./check bench builds them.
        set_target_properties(bench_${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
        tessel_link_test_rig(bench_${name})
    else()
        target_link_libraries(bench_${name} PRIVATE tessel_rules)
    endif()
    add_dependencies(benchmarks bench_${name})
endforeach()

# Each file of fuzz/ is a libFuzzer program; fuzz/rig/ runs the whole app for those that need it.
if(TESSEL_FUZZ)
    add_custom_target(fuzzers)
    tessel_glob(rig_sources fuzz/rig)
    add_library(tessel_fuzz_rig STATIC ${rig_sources})
    target_include_directories(tessel_fuzz_rig PUBLIC fuzz)
    target_link_libraries(tessel_fuzz_rig PUBLIC tessel_test_support)
    target_precompile_headers(tessel_fuzz_rig REUSE_FROM tessel_pch_tests)
    file(GLOB fuzz_sources CONFIGURE_DEPENDS fuzz/*.cpp)
    foreach(source IN LISTS fuzz_sources)
        cmake_path(GET source STEM name)
        add_executable(fuzz_${name} ${source})
        target_link_libraries(fuzz_${name} PRIVATE tessel_fuzz_rig)
        tessel_link_test_rig(fuzz_${name})
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers fuzz_${name})
    endforeach()
endif()
