// The lines of a language file, named by what they say in English.lng. The
// numbers are the file's line numbers and are stored in every language file,
// so they never change.
#pragma once

// The program's name and version, fixed in every language: the start of the
// window captions and the About window.
inline constexpr char kProgramNameAndVersion[] = "Varnadel 1.6";

enum LanguageLine : int {
    kNew = 1,
    kLoad,
    kSave,  // also the title of the save question
    kColourEditorName,   // the Menu editor's button and the Colour editor's caption
    kSectionEditorName,  // the Menu editor's button and inside the Section editor's caption
    kMenuEditorName,     // inside the Menu editor's caption and the Section editor's Back button
    kDefaultCaptionStem,  // "Menu item" of the default menu captions "Menu item 1" ...
    kNameField,
    kDescription,
    kExit,
    kBrowseCd,
    kProjectSaved,
    kBack,
    kPathField,
    kDefaultEntryStem,  // "Entry" of the default entry names "Entry 1" ...
    kProjectNotOpened,
    kLanguageName,  // nothing shows it
    // The Menu editor asks this before the Section editor opens, and the
    // Colour editor's Load shows the same line when the colour file cannot be
    // opened: one line of the language file serves both.
    kSaveQuestion,
    kSectionSaveQuestion,
    kDefaultColours,
    kButtonFontColour,
    kFont,
    kBrowse,
    kChooseSectionFirst,
    kChooseEntryFirst,
    kBackground,
    kPath,
    kSectionField,
    kDescriptionField,
    kSpareLine,  // empty in every language file; nothing shows it
    kTryTheMenu,
    kNotOnDisc,  // a preview's entry that is not on the disc, and the check's finding
    kMakeTheDisc,
    kPlayerField,
    kIconField,
    kDiscLabelField,
    kWriteAutorun,
    kCheckAgain,
    kMakeImage,
    kCancel,
    kNoProblems,
    kAutorunWritten,
    kImageMade,
    kImageFailed,
    kImageInsideDisc,
    kChooseBelowDisc,
    kPathEmpty,
    kNotAFile,
    kLeadsOut,
    kNoPlayer,
    kPlayerNotOnDisc,
    kIconNotOnDisc,
    kNameTooLong,
    kFolderTooDeep,
    kPathTooLong,
    kForbiddenCharacter,
    kLink,
    kLargerThanCd,
    kLargerThanDvd,
    kNoDiscFolder,
    kNoImageHere,  // why a build without the image maker makes none, and what to do instead
    kTemporaryFileLeft,  // the check's finding of a file a cut-short save left
    // The disc as saved: the check's findings of the files, and the window's note of unsaved edits.
    kNoProjectFile,
    kNotAFileOrFolder,
    kUnreadableFile,
    kSameNameInOtherCase,
    kUnsavedEdits,
    kSaveEdits,
    kImageAnyway,
    kImageVerified,
    kPutPlayer,          // the disc window's button that copies Player.exe onto the disc
    // The disc window's own texts: its folder, the label's limit, its questions,
    // the names a screen reader says, its dialogs' titles and filters.
    kDiscFolderField,
    kOpenFolder,
    kLabelNote,
    kStopImageQuestion,
    kWriteAutorunQuestion,
    kFindingsName,
    kBrowsePlayerName,
    kBrowseIconName,
    kImageProgressName,
    kChooseOnDiscTitle,
    kImageFileTitle,
    kProgramsFilter,
    kIconsFilter,
    kDiscImagesFilter,
    kFolderNotShown,
    // The disc window's meter of the disc's size: "On the disc: 73.7 MB: 10 % of a CD, 2 % of a DVD".
    kOnTheDisc,
    kOfACd,
    kOfADvd,
    kChecking,  // shown where the findings go while the check runs
    // Why an image was not made, after "The image cannot be made:".
    kImageFileInsideDisc,
    kImageFileNotCreated,
    kImageFileNotWritten,
    kImageCameOutShort,
    kNotComparable,
    kGoneFromDisc,
    kChangedWhileMade,
    kNotReadAgain,
    kDiffersInImage,
};

inline constexpr LanguageLine kColourFileNotOpened = kSaveQuestion;
