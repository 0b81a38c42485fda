#pragma once

// Marks a fixed text for the catalog in code that does without the wx headers: it is the text
// itself, translated where it is shown (the wx code uses wxTRANSLATE for the same).
#define TRANSLATABLE_TEXT(text) text
