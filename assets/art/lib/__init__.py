"""The paint box that every atlas module draws with."""
