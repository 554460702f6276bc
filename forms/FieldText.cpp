#include "FieldText.h"

#include <QLineEdit>

#include "AnsiCodePage.h"

namespace {

// A value is one line of its file: a pasted line feed would split it in two,
// and a 0x1A ends the file for every reader. A CR of a CR LF goes with the
// break; a lone CR is text, as in the files.
qsizetype OneLine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            return i > 0 && text[i - 1] == QLatin1Char('\r') ? i - 1 : i;
        if (text[i] == QChar(0x1A))
            return i;
    }
    return text.size();
}

}  // namespace

void StoreFieldText(QLineEdit* field, std::string& value, std::size_t limit, const AnsiCodePage& codePage)
{
    const QString text = field->text();
    if (text == codePage.ToText(value))
        return;
    qsizetype used = 0;
    std::string bytes = codePage.ToBytes(text.left(OneLine(text)), limit, &used);
    value = std::move(bytes);
    if (used < text.size()) {
        const int cursor = field->cursorPosition();
        // Raises the change handler once more, which finds nothing new to store.
        field->setText(text.left(used));
        field->setCursorPosition(std::min<int>(cursor, static_cast<int>(used)));
    }
}
