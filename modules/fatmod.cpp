// Export table of the billing module.
