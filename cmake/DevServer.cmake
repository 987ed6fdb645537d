# The local peer: a library for the tests and a program for ./run.

tessel_glob(devserver_sources tools/devserver)
list(FILTER devserver_sources EXCLUDE REGEX "/main\\.cpp$")
tessel_add_library(devserver ${devserver_sources})
target_include_directories(tessel_devserver PUBLIC tools)
target_link_libraries(tessel_devserver PUBLIC tessel_rules)

# The newcomer's seed travels beside them, so that the tests hold it to what a brand-new guest is.
file(GLOB_RECURSE fixtures CONFIGURE_DEPENDS tools/devserver/fixtures/* tools/devserver/newcomer.json)
if(fixtures)
    qt_add_resources(tessel_devserver devserver_fixtures PREFIX /devserver BASE tools/devserver FILES ${fixtures})
endif()

file(GLOB devserver_main CONFIGURE_DEPENDS tools/devserver/main.cpp)
if(devserver_main)
    add_executable(tessel-devserver ${devserver_main})
    target_link_libraries(tessel-devserver PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tessel_devserver,tessel_assets>")
endif()
