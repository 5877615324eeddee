# The drive, directory and file list widgets.
target_sources(ordano_ui PRIVATE
)
