// Export table of the load-manifest module.
