# Compiles assets/ into build/assets/.
add_custom_target(assets ALL)
