// The Qt implementation of the platform interface.
