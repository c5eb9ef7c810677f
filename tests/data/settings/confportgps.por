None
