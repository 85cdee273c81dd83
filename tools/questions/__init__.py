"""The parts of tools/export-questions."""
