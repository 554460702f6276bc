#include "ScriptedToolkit.h"

void ScriptedToolkit::ShowMessage(QWidget*, const QString& text)
{
    shown.push_back({Kind::Message, text, kApplicationTitle});
}

bool ScriptedToolkit::AskYesNo(QWidget*, const QString& text, const QString& title)
{
    shown.push_back({Kind::Question, text, title});
    if (yesNoAnswers.empty())
        return false;
    bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

void ScriptedToolkit::ShowError(QWidget*, const QString& text)
{
    shown.push_back({Kind::Error, WithFullStop(text), kApplicationTitle});
}

bool ScriptedToolkit::RunFileDialog(QWidget*, FileDialogRequest& dialog)
{
    shown.push_back({Kind::FileDialog, dialog.title, dialog.title});
    fileDialogsRun.push_back(dialog);
    if (fileAnswers.empty())
        return false;
    std::optional<QString> answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (!answer)
        return false;
    dialog.fileName = *answer;
    return true;
}

bool ScriptedToolkit::RunColourDialog(QWidget*, QColor& colour)
{
    shown.push_back({Kind::ColourDialog, QString(), QString()});
    colourDialogsPreselected.push_back(colour);
    if (colourAnswers.empty())
        return false;
    std::optional<QColor> answer = colourAnswers.front();
    colourAnswers.pop_front();
    if (!answer)
        return false;
    colour = *answer;
    return true;
}

bool ScriptedToolkit::OpenUrl(const QUrl& url)
{
    openedUrls.push_back(url);
    return openUrlSucceeds;
}

bool ScriptedToolkit::StartFile(const QString& file)
{
    startedFiles.push_back(file);
    return startFileSucceeds;
}

bool ScriptedToolkit::ShowFolder(const QString& folder)
{
    shownFolders.push_back(folder);
    return true;
}

std::vector<QString> ScriptedToolkit::TextsOf(Kind kind) const
{
    std::vector<QString> texts;
    for (const Shown& box : shown)
        if (box.kind == kind)
            texts.push_back(box.text);
    return texts;
}
