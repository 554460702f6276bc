// Storing what an edit field shows into a value of the model.
#pragma once

#include <cstddef>
#include <string>

class QLineEdit;
class AnsiCodePage;

// Stores the field's text into value as bytes of the code page, at most limit
// of them, on one line: a line break or a 0x1A in it becomes a blank, and a
// character the code page lacks a "?". A field holding more, or such a
// character, is set to show what was stored, so it never shows other than what
// the model holds. A field that shows exactly what value holds leaves value
// alone, so bytes read from a file stay as they were read.
void StoreFieldText(QLineEdit* field, std::string& value, std::size_t limit, const AnsiCodePage& codePage);
