# Renders the resource directory from assets/. Sets `resource_directory` and the target `resources`.
if(QUILLBEE_RESOURCES)
  set(resource_directory ${QUILLBEE_RESOURCES})
  add_custom_target(resources)
  return()
endif()

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(resource_directory ${PROJECT_BINARY_DIR}/resources)
set(image_tool ${PROJECT_SOURCE_DIR}/tools/export_images.py)
set(sound_tool ${PROJECT_SOURCE_DIR}/tools/render_sound.py)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*)
list(FILTER sources EXCLUDE REGEX "\\.md$")
set(rendered "")
foreach(source IN LISTS sources)
  cmake_path(GET source PARENT_PATH folder)
  cmake_path(GET source STEM LAST_ONLY stem)
  if(source MATCHES "\\.svg$")
    set(output ${PROJECT_BINARY_DIR}/exported/${source}.txt)
    add_custom_command(OUTPUT ${output} DEPENDS ${assets}/${source} ${image_tool} COMMENT "Exporting ${source}"
      COMMAND Python3::Interpreter ${image_tool} ${assets}/${source} ${resource_directory}/${folder} --list ${output})
  elseif(folder STREQUAL "sounds")
    set(output ${resource_directory}/sounds/${stem}.ogg ${resource_directory}/sounds/${stem}.caf)
    add_custom_command(OUTPUT ${output} DEPENDS ${assets}/${source} ${sound_tool} COMMENT "Rendering ${source}"
      COMMAND Python3::Interpreter ${sound_tool} ${assets}/${source} ${resource_directory}/sounds)
  else()
    set(output ${resource_directory}/${source})
    add_custom_command(OUTPUT ${output} DEPENDS ${assets}/${source} COMMENT "Copying ${source}"
      COMMAND ${CMAKE_COMMAND} -E copy ${assets}/${source} ${output})
  endif()
  list(APPEND rendered ${output})
endforeach()
add_custom_target(resources ALL DEPENDS ${rendered})
