# The splash and About windows.
target_sources(ordano_ui PRIVATE
)
