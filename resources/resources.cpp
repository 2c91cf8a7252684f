// The resources are registered by the object that qt_add_resources adds to this library.
