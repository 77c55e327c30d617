#pragma once
// The Portuguese texts of the platform: what the toolkit's own dialogs,
// buttons and key names would show in English. Qt's pt_BR translation covers
// most of them; our table, installed above it, holds those it lacks or words
// differently, and the texts of our own stand-ins for the platform's dialogs
// (message dialog, folder dialog, login), keyed by a context of their own.
#include <QString>
#include <span>

struct PlatformTextRow {
    const char* context;    // Qt's translation context, or one of ours
    const char* source;     // the English text as the toolkit asks for it
    const char* portuguese; // UTF-8
};

std::span<const PlatformTextRow> PlatformTextRows();

// Our Portuguese for a text, or null when the table has none.
const QString* FindPlatformText(const char* context, const char* source);
// Our Portuguese for a text; the source itself when the table has none.
QString PlatformText(const char* context, const char* source);

// Installs, once per application, Qt's pt_BR translation and our table above
// it, so that every later tr() of the toolkit yields the Portuguese text. Call
// before the first window is created. Returns false when Qt's translation file
// was not found (our table is installed all the same).
bool InstallPortugueseTexts();
// Takes both translators out again (tests keep later cases independent).
void RemovePortugueseTexts();
