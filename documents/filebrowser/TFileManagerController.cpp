#include "documents/filebrowser/TFileManagerController.h"

#include "platform/dataset/TClientDataSet.h"

namespace TFileManagerController_ {

void addHidden(TClientDataSet& t, const QString& name, int size)
{
    if (t.FindField(name))
        return;
    TField& f = t.AddField(name, TFieldType::ftString, size);
    f.setVisible(false);
    f.setRequired(false);
    f.setReadOnly(false);
    f.setDisplayLabel(name);
}

} // namespace TFileManagerController_

void TFileManagerController::PrepararTabelas(const std::vector<TClientDataSet*>& ATabelas)
{
    for (TClientDataSet* t : ATabelas) {
        t->Close();
        TFileManagerController_::addHidden(*t, QStringLiteral("error"), 1000);
        TFileManagerController_::addHidden(*t, QStringLiteral("field"), 100);
    }
}
