// Storing what an edit field shows into a value of the model.
#pragma once

#include <cstddef>
#include <string>

class QLineEdit;
class AnsiCodePage;

// Stores the field's text into value as bytes of the code page, at most limit
// of them and no more than its first line; a field holding more is cut back to
// what was stored, so it never shows more than the model holds. A field that
// shows exactly what value holds leaves value alone, so bytes read from a file
// stay as they were read.
void StoreFieldText(QLineEdit* field, std::string& value, std::size_t limit, const AnsiCodePage& codePage);
