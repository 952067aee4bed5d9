# SDL belongs to the platform layer (Base/src/Core/iphone, Source/iPhoneBoot).
# The other targets never get SDL's include path, but <SDL2/SDL.h> would still
# be found through /usr/include. So they link `sdl_boundary` privately: a
# directory that shadows every SDL header, under both spellings, with one that
# stops the build and says why.
set(sdl_boundary_dir "${CMAKE_BINARY_DIR}/sdl-boundary")
set(sdl_boundary_headers SDL.h)
foreach(dir ${SDL2_INCLUDE_DIRS})
  file(GLOB found RELATIVE "${dir}" "${dir}/*.h")
  list(APPEND sdl_boundary_headers ${found})
endforeach()
list(REMOVE_DUPLICATES sdl_boundary_headers)
foreach(header ${sdl_boundary_headers})
  set(message "${header} is included outside the platform layer: only Base/src/Core/iphone and Source/iPhoneBoot may use SDL")
  foreach(path "${header}" "SDL2/${header}")
    file(CONFIGURE OUTPUT "${sdl_boundary_dir}/${path}" CONTENT "#error \"${message}\"\n" @ONLY)
  endforeach()
endforeach()

add_library(sdl_boundary INTERFACE)
target_include_directories(sdl_boundary INTERFACE "${sdl_boundary_dir}")
