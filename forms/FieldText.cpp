#include "FieldText.h"

#include <QLineEdit>

#include "AnsiCodePage.h"

namespace {

// A line break would split the value's line in the file and shift every later
// value; a 0x1A would end the file there on reading. A pasted one becomes a blank.
QString OneLine(const QString& text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QChar(0x1A), QLatin1Char(' '));
    return line;
}

}  // namespace

void StoreFieldText(QLineEdit* field, std::string& value, std::size_t limit, const AnsiCodePage& codePage)
{
    const QString shown = field->text();
    // A decoder shows a byte it cannot read (a lead byte with no trail byte) as
    // U+001A: that is no 0x1A of the value, whose bytes stay as they were read.
    if (shown == codePage.ToText(value) && value.find_first_of("\n\x1A") == std::string::npos)
        return;
    const QString text = OneLine(shown);
    value = codePage.ToBytes(text, limit);
    // What is stored, shown: a character the code page lacks shows as the "?" it became.
    const QString stored = codePage.ToText(value);
    if (stored != shown) {
        const QString beforeCursor = OneLine(shown.left(field->cursorPosition()));
        const qsizetype cursor = codePage.ToText(codePage.ToBytes(beforeCursor, limit)).size();
        // Raises the change handler once more, which finds nothing new to store.
        field->setText(stored);
        field->setCursorPosition(static_cast<int>(std::min(cursor, stored.size())));
    }
}
