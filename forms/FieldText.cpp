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
    const QString text = OneLine(shown);
    if (text == shown && text == codePage.ToText(value))
        return;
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
