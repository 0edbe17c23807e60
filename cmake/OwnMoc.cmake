# krimby_moc_own_sources(<target>)
#
# moc for a test's or a benchmark's own files, instead of AUTOMOC. AUTOMOC hands moc every
# include folder of the target, and moc then reads all of Qt Widgets and Qt Test behind each
# test's includes: about 3.5 s a test file, a quarter of the test command's build, for output
# that is the same byte for byte when moc sees only the source root. Here each listed file
# that declares a Q_OBJECT class is run through moc with the folder's own include folders
# (the source root): a .cpp into <name>.moc, which it includes itself, a header into a
# moc_<name>.cpp compiled with the target.
function(krimby_moc_own_sources target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    get_target_property(sources ${target} SOURCES)
    set(moc_folder "${CMAKE_CURRENT_BINARY_DIR}/${target}_moc")
    foreach(source IN LISTS sources)
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        if(NOT EXISTS "${path}")
            continue()
        endif()
        file(READ "${path}" text)
        if(NOT text MATCHES "Q_OBJECT|Q_GADGET")
            continue()
        endif()
        get_filename_component(name "${path}" NAME_WE)
        get_filename_component(extension "${path}" LAST_EXT)
        if(extension STREQUAL ".cpp")
            qt6_generate_moc("${path}" "${moc_folder}/${name}.moc")
            target_sources(${target} PRIVATE "${moc_folder}/${name}.moc")
            target_include_directories(${target} PRIVATE "${moc_folder}")
        else()
            qt6_wrap_cpp(generated "${path}")
            target_sources(${target} PRIVATE ${generated})
        endif()
    endforeach()
endfunction()
