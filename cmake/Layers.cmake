# The game is built as one static library per layer, bottom to top. A layer's sources see only
# the folders of the layers below it and its own: each layer compiles against an include root of
# its own (build/layers/NAME) holding links to just those folders, so an include that reaches up
# a layer fails to build. docs/engine.md maps the layers.

# carstunts_layer(NAME FOLDER [BELOW layer...]): the library carstunts_NAME from src/FOLDER,
# linking the layers below it.
function(carstunts_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "BELOW")
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  set(folders ${folder})
  foreach(below ${LAYER_BELOW})
    list(APPEND folders ${CARSTUNTS_LAYER_FOLDER_${below}})
  endforeach()
  foreach(shown ${folders})
    get_filename_component(parent ${root}/${shown} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${shown} ${root}/${shown} SYMBOLIC)
  endforeach()
  set(CARSTUNTS_LAYER_FOLDER_${name} ${folder} PARENT_SCOPE)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(carstunts_${name} STATIC ${sources})
  target_include_directories(carstunts_${name} PRIVATE ${root})
  list(TRANSFORM LAYER_BELOW PREPEND carstunts_ OUTPUT_VARIABLE below_targets)
  target_link_libraries(carstunts_${name} PUBLIC ${below_targets} PRIVATE carstunts_warnings)
endfunction()
