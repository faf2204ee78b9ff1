# The cipher keys, shared by the game and the content builder.
