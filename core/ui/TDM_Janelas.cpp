// The members of the main data module that touch a window: the logic's
// core links no widgets.
#include "core/TDM.h"

#include "core/FuncoesTexto.h"

#include <QWidget>

void TDM::CaptionForm(QWidget* NameForm)
{
    if (NameForm)
        NameForm->setWindowTitle(Versao_Sistema(TituloModulo()));
}
