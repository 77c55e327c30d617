#include "documents/ui/RegistraJanelaFileControl.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "documents/filebrowser/FileControlJanela.h"
#include "documents/ui/TFileControlJanela.h"
#include "documents/ui/TFrmFileControl.h"

void RegistraJanelaFileControl()
{
    FileControlJanela::Registrar([]() -> IFrmFileControlRef {
        return std::make_shared<TFileControlJanela>(new TFrmFileControl(DialogKit::MainForm()));
    });
}
