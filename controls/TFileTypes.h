#pragma once
// The kinds of file the kit's file pickers offer, and the options of its folder picker.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

enum class TFileTypes { ALL, TEXT, IMAGE_ALL, DATA_BASE, EXECUTABLE, DLL, XML, TXT_ZIP, EXCEL, CSV };
using TFilesTypes = std::vector<TFileTypes>;

// "Text file|*.txt" and so on: pairs of description and patterns, split by "|".
QString FileTypeFilter(TFileTypes type);
// Each kind's filter text followed by "|", in the given order.
QString FilesTypesFilter(const TFilesTypes& types);
// A "|"-separated filter as the name filters of a Qt file dialog ("Text file (*.txt)").
QStringList FileDialogNameFilters(const QString& filter);

enum TSelectDirFileDlgOpt { sdHidePinnedPlaces, sdNoDereferenceLinks, sdForceShowHidden, sdAllowMultiselect };

class TSelectDirFileDlgOpts {
public:
    TSelectDirFileDlgOpts() = default;
    TSelectDirFileDlgOpts(std::initializer_list<TSelectDirFileDlgOpt> options)
    {
        for (TSelectDirFileDlgOpt o : options)
            m_bits |= 1u << o;
    }
    bool contains(TSelectDirFileDlgOpt o) const { return (m_bits & (1u << o)) != 0; }

private:
    unsigned m_bits = 0;
};
