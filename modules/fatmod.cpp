// Billing module. Its exports are defined by the folders it links whole.
