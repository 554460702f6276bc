#include "FieldText.h"

#include <QLineEdit>

#include "AnsiCodePage.h"

void StoreFieldText(QLineEdit* field, std::string& value, std::size_t limit, const AnsiCodePage& codePage)
{
    const QString text = field->text();
    if (text == codePage.ToText(value))
        return;
    qsizetype used = 0;
    std::string bytes = codePage.ToBytes(text, limit, &used);
    value = std::move(bytes);
    if (used < text.size()) {
        const int cursor = field->cursorPosition();
        // Raises the change handler once more, which finds nothing new to store.
        field->setText(text.left(used));
        field->setCursorPosition(std::min<int>(cursor, static_cast<int>(used)));
    }
}
