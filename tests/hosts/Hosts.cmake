# The desktop's tests start programs: the game, and a small application that tells what reaches it.
brenova_program(window-probe hosts/desktop/probe/main.cpp desktop)
brenova_tests(hosts/desktop LINK desktop SDL)
add_dependencies(hosts_desktop_tests brenova window-probe)

# The JNI tests hold a virtual machine, which no sanitizer can live with. It finds the bridge in the test program.
include(UseJava)
file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS hosts/jni/java/*.java)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8)
add_jar(test-app ${java_sources} OUTPUT_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
brenova_tests(hosts/jni RELEASE_ONLY LINK jni_bridge JNI::JVM)
set_target_properties(hosts_jni_tests PROPERTIES ENABLE_EXPORTS ON)
add_dependencies(hosts_jni_tests brenova-jni test-app assets)
